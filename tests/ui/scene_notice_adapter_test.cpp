// The scene loaders' warnings reach the notice lines once the dialog layer is installed.
#include "ui/scene_notice_adapter.h"

#include <gtest/gtest.h>

#include <string>

#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "ui/ui_wiring.h"
#include "world/scene_notice_port.h"

namespace vaelmoor {
namespace {

class SceneNoticeAdapterTest : public ::testing::Test {
 protected:
  SceneNoticeAdapterTest() { ResetGuiState(); }
  ~SceneNoticeAdapterTest() override {
    SetSceneNoticePort(nullptr);
    ResetUiState();
    ResetGuiState();
  }
};

TEST_F(SceneNoticeAdapterTest, TheInstalledPortWritesTheMainAndTheCentreLines) {
  InstallUi();
  GetSceneNoticePort().AddMainNotice(u"main line", 255, 255, 50, 1600);
  GetSceneNoticePort().AddCentreNotice(u"centre line", 255, 50, 50, 3000);
  // Each line goes to its own set only.
  ASSERT_EQ(MainNoticeLines.count, 1);
  ASSERT_EQ(TopNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"main line");
  EXPECT_EQ(MainNoticeLines.GetLineLife(0), 1600);
  EXPECT_EQ(std::u16string(TopNoticeLines.GetLine(0)), u"centre line");
  EXPECT_EQ(TopNoticeLines.GetLineLife(0), 3000);
}

}  // namespace
}  // namespace vaelmoor
