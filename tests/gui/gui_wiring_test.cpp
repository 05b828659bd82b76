/*
 * Checks that after InstallGui a notice sent through the table notice port ends up as a recorded
 * system message.
 */
#include "gui/gui_wiring.h"

#include <gtest/gtest.h>

#include "core/dialog_layout_port.h"
#include "gui/gui_test_support.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "tables/table_notice_port.h"

namespace vaelmoor {
namespace {

class GuiWiringTest : public test::GuiTest {
 protected:
  void TearDown() override {
    // The ports and the message record are global, so they are put back before the base class
    // resets the toolkit.
    SetTableNoticePort(nullptr);
    SetDialogLayoutPort(nullptr);
    ClearRecentSystemMessages();
    test::GuiTest::TearDown();
  }
};

// A table lookup's notice becomes the plain centred message popup.
TEST_F(GuiWiringTest, ATableNoticeShowsThePlainMessagePopup) {
  InstallGui();
  ClearRecentSystemMessages();
  GetTableNoticePort().ShowNotice(u"Not here");
  // A null text adds no record.
  GetTableNoticePort().ShowNotice(nullptr);
  const std::vector<SystemMessageRecord> shown = RecentSystemMessages();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].text, u"Not here");
  EXPECT_EQ(shown[0].kind, kPlainNoticeKind);
  EXPECT_EQ(shown[0].centre, 1);
}

}  // namespace
}  // namespace vaelmoor
