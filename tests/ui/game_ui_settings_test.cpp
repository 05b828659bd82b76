// The interface settings file written when a drag of the lower-left panel ends.
#include "ui/game_ui_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "dialog_build_fixture.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/interface_settings_port.h"
#include "platform/ini_file.h"
#include "support/scratch_dir.h"
#include "ui/chat_dialogs.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

class GameUiSettingsTest : public test::GameDialogBuildTest {
 protected:
  void SetUp() override {
    GameDialogBuildTest::SetUp();
    Build();
    InstallUi();
  }
  void TearDown() override {
    SetInterfaceSettingsPort(nullptr);
    GameDialogBuildTest::TearDown();
  }
  static std::string Value(const char* section, const char* key) {
    return GetProfileString(section, key, "absent", "./UserData/GameUISetting.ini");
  }
  test::ScratchDir scratch_;
};

TEST_F(GameUiSettingsTest, TheInstalledSaveWritesThePanelTheChatAndThePresets) {
  CGUIDialog* panel = FindDialog(19400);
  CGUIDialog* chat = FindDialog(kChatWindowDialogId);
  CGUIDialog* show = FindDialog(kChatFilterBarDialogId);
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(chat, nullptr);
  ASSERT_NE(show, nullptr);
  panel->x = 37;
  panel->y = 411;
  chat->y = 250;
  show->y = 232;
  if (CGUICheckBox* toggle = show->GetCheckBox(kChatAlwaysShownBox)) toggle->checked = 1;
  GetInterfaceSettingsPort().SaveInterfaceSettings();
  EXPECT_EQ(Value("GameInfo", "PosX"), "37");
  EXPECT_EQ(Value("GameInfo", "PosY"), "411");
  EXPECT_EQ(Value("ChatShow", "IsChecked"),
            show->GetCheckBox(kChatAlwaysShownBox) != nullptr ? "1" : "0");
  EXPECT_EQ(Value("ChatSize", "DialogHeight"), std::to_string(chat->height));
  EXPECT_EQ(Value("ChatSize", "ChatYPosition"), "250");
  EXPECT_EQ(Value("ChatSize", "ChatShowYPosition"), "232");
  EXPECT_EQ(Value("ChatSize", "WindowMode"), "1024");
  // No stage: the presets as they start, tab k shows channel k alone.
  EXPECT_EQ(Value("All", "Mentor"), "1");
  EXPECT_EQ(Value("Guild", "Guild"), "1");
  EXPECT_EQ(Value("Guild", "Party"), "0");
  EXPECT_EQ(Value("Mentor", "Mentor"), "1");
  EXPECT_EQ(Value("UIVersion", "Version"), "1.1");

  // A second save after the panel moved replaces the values, one line per key.
  panel->x = 5;
  GetInterfaceSettingsPort().SaveInterfaceSettings();
  EXPECT_EQ(Value("GameInfo", "PosX"), "5");
  IniFile file;
  ASSERT_TRUE(file.Load("./UserData/GameUISetting.ini"));
  EXPECT_EQ(file.KeyNames("GameInfo").size(), 2u);
  EXPECT_EQ(file.SectionNames().size(), 10u);
}

}  // namespace
}  // namespace vaelmoor
