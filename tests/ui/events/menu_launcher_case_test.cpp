// The menu bar's buttons and the submenu entries, over the dialogs the table builds.
#include "ui/events/menu_launcher_case.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/inventory_window_ids.h"
#include "gui/system_message.h"
#include "support/scratch_dir.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_callback.h"
#include "ui/events/menu_button_case.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// Records the control each run was given.
class PressedCase final : public GuiEventHandler {
 public:
  bool OnGuiEvent(GuiEvent& event) override {
    pressed.push_back(event.control);
    return true;
  }
  std::vector<CGUIControl*> pressed;
};

// In a scratch folder: closing the system menu writes the option file.
class MenuLauncherCaseTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    GetGuiEventTable().Clear();
    InstallUi();
    BuildDialogPass(DialogPass::kSystem);
    BuildDialogPass(DialogPass::kGame);
  }
  void TearDown() override {
    GetGuiEventTable().Clear();
    InstallUi();
    ResetUiState();
    SystemMessageDialog.RemoveAllControls();
    ResetGuiState();
  }
  static void Click(CGUIDialog& d, uint32_t id) {
    CGUIButton* b = d.GetButton(id);
    ASSERT_NE(b, nullptr) << id;
    d.SendEvent(kGuiEventClicked, 1, b);
  }
  static std::vector<bool> Shown() {
    MenuDialogs& m = GetMenuDialogs();
    return {m.CharacterSubmenuDialog.visible != 0, m.CommunitySubmenuDialog.visible != 0,
            m.DictionarySubmenuDialog.visible != 0, m.SettingSubmenuDialog.visible != 0};
  }
};

TEST_F(MenuLauncherCaseTest, AMenuButtonTogglesItsOwnSubmenuAndHidesTheOthers) {
  CGUIDialog& bar = GetMenuDialogs().MainMenuBarDialog;
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
  Click(bar, kMenuCharacterButton);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(GetMenuDialogs().CharacterSubmenuDialog.focus, 1);
  Click(bar, kMenuDictionaryButton);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
  Click(bar, kMenuDictionaryButton);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(MenuLauncherCaseTest, AnEntryHidesTheSubmenusThenPressesItsButton) {
  struct Case {
    uint32_t menu, entry;
    CGUIDialog* submenu;
    CGUIDialog* target;
    uint32_t button;
  };
  MenuDialogs& m = GetMenuDialogs();
  SystemDialogs& s = GetSystemDialogs();
  for (const Case& c : {Case{kMenuCharacterButton, kSubmenuTitleButton, &m.CharacterSubmenuDialog,
                             &CharacterDialog(), kCharacterTitleButton},
                        Case{kMenuCommunityButton, kSubmenuGuildsButton, &m.CommunitySubmenuDialog,
                             &m.InformationWindowDialog, kInfoGuildWindowButton},
                        Case{kMenuCommunityButton, kSubmenuFriendsButton, &m.CommunitySubmenuDialog,
                             &m.InformationWindowDialog, kInfoInterchangeButton},
                        Case{kMenuDictionaryButton, kSubmenuHelpButton, &m.DictionarySubmenuDialog,
                             &s.SystemMenuDialog, kSystemMenuHelpButton},
                        Case{kMenuSettingButton, kSubmenuLogOutButton, &m.SettingSubmenuDialog,
                             &s.SystemMenuDialog, kSystemMenuChannelSelectButton},
                        Case{kMenuSettingButton, kSubmenuGameExitButton, &m.SettingSubmenuDialog,
                             &s.SystemMenuDialog, kSystemMenuGameEndButton}}) {
    SCOPED_TRACE(c.entry);
    // Only the launcher and a recorder in the pressed button's place.
    GetGuiEventTable().Clear();
    MenuLauncherCase launcher;
    for (uint32_t id = MenuLauncherCase::kFirstId; id <= MenuLauncherCase::kLastId; ++id)
      GetGuiEventTable().cases.Register(id, launcher);
    PressedCase target;
    ASSERT_TRUE(GetGuiEventTable().cases.Register(c.button, target));
    Click(m.MainMenuBarDialog, c.menu);
    ASSERT_TRUE(c.submenu->visible);
    Click(*c.submenu, c.entry);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    ASSERT_EQ(target.pressed.size(), 1u);
    EXPECT_EQ(target.pressed[0], c.target->GetButton(c.button)) << "the other window's button";
    GetGuiEventTable().Clear();
    InstallUi();
  }
}

TEST_F(MenuLauncherCaseTest, TheCharacterSubmenuOpensTheInventoryThroughTheInformationWindow) {
  MenuDialogs& m = GetMenuDialogs();
  Click(m.MainMenuBarDialog, kMenuCharacterButton);
  Click(m.CharacterSubmenuDialog, kSubmenuBagButton);
  EXPECT_EQ(FindDialog(kInventoryDialogId)->visible, 1);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(MenuLauncherCaseTest, TheMenuButtonTogglesTheMenuAndTheInformationWindowUnlessSuppressed) {
  CGUIDialog& info = GetMenuDialogs().InformationWindowDialog;
  CGUIDialog& menu = GetSystemDialogs().SystemMenuDialog;
  info.SetVisible(0);
  menu.SetVisible(0);
  OnGUIEvent(kGuiEventClicked, kInfoSettingButton, nullptr);
  EXPECT_TRUE(info.visible);
  EXPECT_TRUE(menu.visible);
  EXPECT_TRUE(menu.focus);
  EXPECT_FALSE(std::filesystem::exists("data/OptinData.tbl")) << "opening saves nothing";
  GetMenuButtonState().HideSuppress = 1;
  OnGUIEvent(kGuiEventClicked, kInfoSettingButton, nullptr);
  EXPECT_TRUE(info.visible) << "the suppressed window stays";
  EXPECT_FALSE(menu.visible) << "the menu still toggles";
  EXPECT_EQ(GetMenuButtonState().HideSuppress, 0);
  EXPECT_TRUE(std::filesystem::exists("data/OptinData.tbl")) << "closing saves the options";
}

}  // namespace
}  // namespace vaelmoor
