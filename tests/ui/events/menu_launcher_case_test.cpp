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
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "support/event_map_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/scratch_dir.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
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
  // Takes the event without doing the button's real work, so a test sees which control was pressed
  // and nothing else happens.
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
    // The old state and event table are cleared before InstallUi registers the cases, and the
    // dialogs are built last, over the fresh state.
    ResetGuiState();
    ResetUiState();
    GetGuiEventTable().Clear();
    InstallUi();
    BuildDialogPass(DialogPass::kSystem);
    BuildDialogPass(DialogPass::kGame);
  }
  // The table is emptied and filled again because a test may have registered its own handlers,
  // which do not outlive it.
  void TearDown() override {
    GetGuiEventTable().Clear();
    InstallUi();
    ResetUiState();
    SystemMessageDialog.RemoveAllControls();
    ResetGuiState();
  }
  // Sends the click through the dialog's own event path, as a real press would go. A missing
  // button ends only this helper; the calling test runs on and is marked as failed.
  static void Click(CGUIDialog& d, uint32_t id) {
    CGUIButton* b = d.GetButton(id);
    ASSERT_NE(b, nullptr) << id;
    d.SendEvent(kGuiEventClicked, 1, b);
  }
  // The order is character, community, dictionary, setting; the expected lists in the tests depend
  // on it.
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
  // One press does both jobs here: it hides the open character submenu and shows the dictionary's.
  // The next press on the same button then closes it.
  Click(bar, kMenuDictionaryButton);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
  Click(bar, kMenuDictionaryButton);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(MenuLauncherCaseTest, AnEntryHidesTheSubmenusThenPressesItsButton) {
  // The menu button opens the submenu, the entry is clicked inside it, and the button in the
  // target window is the one the entry should press for the player.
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
    // The event table refers to the launcher and the recorder, which live for one pass of the
    // loop, so it is cleared again before the pass ends.
    MenuLauncherCase launcher;
    // Both ends of the range belong to the launcher, hence the inclusive comparison.
    for (uint32_t id = MenuLauncherCase::kFirstId; id <= MenuLauncherCase::kLastId; ++id)
      GetGuiEventTable().cases.Register(id, launcher);
    PressedCase target;
    ASSERT_TRUE(GetGuiEventTable().cases.Register(c.button, target));
    Click(m.MainMenuBarDialog, c.menu);
    ASSERT_TRUE(c.submenu->visible);
    Click(*c.submenu, c.entry);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    ASSERT_EQ(target.pressed.size(), 1u);
    // Comparing the pointer proves that the event carried the target window's own button, not the
    // submenu entry that was clicked.
    EXPECT_EQ(target.pressed[0], c.target->GetButton(c.button)) << "the other window's button";
    GetGuiEventTable().Clear();
    InstallUi();
  }
}

TEST_F(MenuLauncherCaseTest, TheCharacterSubmenuOpensTheInventoryThroughTheInformationWindow) {
  MenuDialogs& m = GetMenuDialogs();
  Click(m.MainMenuBarDialog, kMenuCharacterButton);
  // The real cases are all installed here, so the click runs the whole chain from the entry to the
  // inventory window.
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
  // The control is null, so the case has to work from the id alone.
  OnGUIEvent(kGuiEventClicked, kInfoSettingButton, nullptr);
  EXPECT_TRUE(info.visible);
  EXPECT_TRUE(menu.visible);
  EXPECT_TRUE(menu.focus);
  EXPECT_FALSE(std::filesystem::exists("data/OptinData.tbl")) << "opening saves nothing";
  // The flag works for one press: it keeps the information window open, and the same press sets it
  // back to 0.
  GetMenuButtonState().HideSuppress = 1;
  OnGUIEvent(kGuiEventClicked, kInfoSettingButton, nullptr);
  EXPECT_TRUE(info.visible) << "the suppressed window stays";
  EXPECT_FALSE(menu.visible) << "the menu still toggles";
  EXPECT_EQ(GetMenuButtonState().HideSuppress, 0);
  EXPECT_TRUE(std::filesystem::exists("data/OptinData.tbl")) << "closing saves the options";
}

// The map and state refusals keep the sub-menu shut; the quiz maps also close an open one.
TEST_F(MenuLauncherCaseTest, TheSubmenusAreRefusedOnTheEventMapsAndBesideTheAuction) {
  test::StringTableFixture strings({1065264, 1074285, 1140002, 1032249});
  test::FeatureWindowPortFake features;
  test::EventMapPortFake events;
  test::MapLocationPortFake map;
  CGUIDialog& bar = GetMenuDialogs().MainMenuBarDialog;
  CGUIDialog& submenu = GetMenuDialogs().CharacterSubmenuDialog;
  CGUIDialog& auction = GetAuctionDialogs().AuctionBuyDialog;
  auction.id = kAuctionBuyDialogId;
  // The auction window is listed by hand under its id so that the refusal can find it by looking
  // through the dialogs.
  GUIManager.dialogList.Add(&auction);
  struct Case {
    const char* name;
    bool open_before;
    const char16_t* notice;  // the newest notice line; nullptr for none
    const char16_t* box;     // the box shown; nullptr for none
  };
  // The first four rows start with the submenu shut, so a press that was not refused would open
  // it. The quiz rows start with it open, where an ordinary toggle would hide it too; there the
  // notice line is what proves the refusal.
  const Case cases[] = {
      {"auction", false, nullptr, nullptr},      {"tragr", false, u"T1065264", nullptr},
      {"infinity", false, nullptr, u"T1074285"}, {"seat stages", false, nullptr, nullptr},
      {"ox quiz", true, u"T1140002", nullptr},   {"kb quiz", true, u"T1032249", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    // Every condition is set from the row's name on each pass, so exactly one holds at a time. For
    // example, "kb quiz" gives theme 100, stage 43, while "auction" keeps the plain map 3/1.
    auction.visible = name == "auction" ? 1 : 0;
    features.traGrMap = name == "tragr";
    events.ox_quiz = name == "ox quiz";
    map.theme = name == "infinity" ? 2001 : name == "seat stages" ? 1 : name == "kb quiz" ? 100 : 3;
    map.stage = name == "seat stages" ? 93 : name == "kb quiz" ? 43 : 1;
    submenu.visible = c.open_before ? 1 : 0;
    // Notices and boxes are emptied before the click, so what is read afterwards belongs to this
    // row.
    MainNoticeLines = CNoticeLines{};
    ClearRecentSystemMessages();
    Click(bar, kMenuCharacterButton);
    EXPECT_EQ(submenu.visible, 0);
    EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), c.notice != nullptr ? c.notice : u"");
    const auto boxes = RecentSystemMessages();
    if (c.box == nullptr) {
      EXPECT_TRUE(boxes.empty());
    } else {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0].text, c.box);
    }
  }
  auction.visible = 0;
  // Removes the last entry, which is the auction window added above, so nothing may be added to
  // the list after it in this test.
  GUIManager.dialogList.Remove(GUIManager.dialogList.GetSize() - 1);
  ClearRecentSystemMessages();
}

}  // namespace
}  // namespace vaelmoor
