// The information window's character, inventory and skill buttons, over the dialogs the table
// builds.
#include "ui/events/info_window_case.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/character_window_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_state.h"
#include "gui/guild_messenger_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/menu_ids.h"
#include "gui/mini_game_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/messenger_port.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/soul_form_layout.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "support/feature_window_port_fake.h"
#include "support/gui_block_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/messenger_windows_port_fake.h"
#include "support/musa_state_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/game_dialog_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/menu_dialogs.h"
#include "ui/events/gui_event_callback.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"
#include "ui/ui_wiring.h"

namespace vaelmoor {
namespace {

// Clicks buttons of the information window as the dialog table builds it and reads back what
// changed: window visibility and focus, notice lines, message boxes and calls recorded by port
// fakes. Press finds a button by id and sends the click through the dialog's own event entry, so
// the registered handlers do the work. Nearly everything touched is global, so the fixture resets
// GUI state, UI state and the event table on both sides of a test. Tests that set further globals,
// such as g_pMyStage, GuildWarState or PrivateShopState, put them back in their own bodies.
class InfoWindowCaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGuiState();
    ResetUiState();
    // The event table is emptied just before the UI is installed, so no handler registered by an
    // earlier test stays in it.
    GetGuiEventTable().Clear();
    InstallUi();
    BuildDialogPass(DialogPass::kSystem);
    BuildDialogPass(DialogPass::kGame);
  }
  void TearDown() override {
    // TearDown also runs after a failed ASSERT, so a test that stops while this flag is 1 does not
    // pass it on.
    ViewingOtherPlayer = 0;
    GetGuiEventTable().Clear();
    // Installing again after the clear leaves the next test suite a wired UI instead of an empty
    // event table.
    InstallUi();
    ResetUiState();
    SystemMessageDialog.RemoveAllControls();
    ResetGuiState();
  }
  // The button goes along as the sender, as in a real click. A failed ASSERT here returns from
  // Press alone: the calling test runs on and reports its own failures too.
  static void Press(uint32_t id) {
    CGUIDialog& info = GetMenuDialogs().InformationWindowDialog;
    CGUIButton* b = info.GetButton(id);
    ASSERT_NE(b, nullptr) << id;
    info.SendEvent(kGuiEventClicked, 1, b);
  }
};

// Two presses of the same button make one round: the first opens the window, the second closes it.
// The window has to be hidden at the start, or the first press would close it.
TEST_F(InfoWindowCaseTest, EachButtonOpensItsWindowWithTheFocusAndClosesItAgain) {
  struct Case {
    uint32_t button;
    CGUIDialog* window;
  };
  InventoryDialogs& inv = GetInventoryDialogs();
  for (const Case& c : {Case{kInfoCharacterButton, &CharacterDialog()},
                        Case{kInfoInventoryButton, &inv.InventoryDialog},
                        Case{kInfoSkillButton, &inv.SkillDialog}}) {
    SCOPED_TRACE(c.button);
    ASSERT_EQ(c.window->visible, 0);
    // Focus is cleared first, so that the 1 read after the press can come from nothing but the
    // opening.
    c.window->focus = 0;
    Press(c.button);
    EXPECT_EQ(c.window->visible, 1);
    EXPECT_EQ(c.window->focus, 1);
    Press(c.button);
    EXPECT_EQ(c.window->visible, 0);
  }
}

TEST_F(InfoWindowCaseTest, OpeningTheInventoryShowsTheBasicEquipmentAndClosingKeepsItsWidth) {
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  CGUIRadioButton* basic = bag.GetRadioButton(kInventoryBasicSlotsTab);
  CGUIRadioButton* extended = bag.GetRadioButton(kInventoryExtendedSlotsTab);
  ASSERT_NE(basic, nullptr);
  ASSERT_NE(extended, nullptr);
  // The bag starts on the extended tab, so the checks after the press prove a switch to the basic
  // one and not a default.
  extended->SetChecked(1, 1, 0);
  const int32_t width = bag.width;
  Press(kInfoInventoryButton);
  EXPECT_EQ(basic->checked, 1);
  EXPECT_EQ(extended->checked, 0);
  bag.width += 40;  // an opened offer panel widens it
  Press(kInfoInventoryButton);
  // The width noted before the opening must come back, which means the 40 added while the bag was
  // open is gone.
  EXPECT_EQ(bag.width, width);
}

// Closing the bag from the info window folds its open side strip and leaves the second page, so
// that it opens again on its first page without the strip.
TEST_F(InfoWindowCaseTest, ClosingTheInventoryFoldsTheSideStripAndLeavesTheSecondPage) {
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  CGUIRadioButton* basic = bag.GetRadioButton(kInventoryBasicSlotsTab);
  CGUIRadioButton* extended = bag.GetRadioButton(kInventoryExtendedSlotsTab);
  ASSERT_NE(basic, nullptr);
  ASSERT_NE(extended, nullptr);
  // The strip's controls are added just where the dialog lacks them, so no id appears twice. The
  // later loops dereference GetControlById without a null check, so these two ranges together must
  // cover the left button through the last entry.
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    if (bag.GetControlById(id) == nullptr) bag.AddStatic(id, 0, 0, nullptr, 0, 1, nullptr);
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceRightButton; ++id)
    if (bag.GetControlById(id) == nullptr) bag.AddButton(id, 0, 0, nullptr, 0, 1, nullptr);
  MyStage stage;
  // The handlers reach the strip's state through this global. It points at a local, so it is set
  // back to null before the test ends.
  g_pMyStage = &stage;
  Press(kInfoInventoryButton);
  ASSERT_EQ(bag.visible, 1);
  // The second page is chosen after the opening press, because opening puts the bag back on its
  // basic tab.
  extended->SetChecked(1, 1, 0);
  CGUIControl* second_page = bag.GetControlById(kInventoryRarodaButton);
  ASSERT_NE(second_page, nullptr);
  second_page->visible = 1;
  // An open strip standing on page 2 is the state that the closing press has to fold away.
  stage.InvenPanelData().InvenPanelOpen = 1;
  stage.InvenPanelData().InvenPanelPage = 2;
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceLastEntry; ++id)
    bag.GetControlById(id)->visible = 1;

  Press(kInfoInventoryButton);

  EXPECT_EQ(bag.visible, 0);
  EXPECT_EQ(extended->checked, 0);
  EXPECT_EQ(basic->checked, 1);
  EXPECT_EQ(second_page->visible, 0);
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceLastEntry; ++id)
    EXPECT_EQ(bag.GetControlById(id)->visible, 0) << id;
  // Closing starts the slide and takes the page from 2 to 0 at once. InvenPanelOpen is left
  // unchecked, since it does not turn until the slide ends.
  EXPECT_EQ(stage.InvenPanelData().InvenPanelSliding, 1);
  EXPECT_EQ(stage.InvenPanelData().InvenPanelPage, 0);
  g_pMyStage = nullptr;
}

TEST_F(InfoWindowCaseTest, TheSkillButtonHidesTheRowButtons) {
  CGUIDialog& skills = GetInventoryDialogs().SkillDialog;
  CGUIControl* row = skills.GetControl(kSkillFirstRowButton, kGuiButton);
  ASSERT_NE(row, nullptr);
  // The row button is shown by hand, so finding it hidden afterwards proves that the press did it.
  row->visible = 1;
  Press(kInfoSkillButton);
  EXPECT_EQ(skills.visible, 1);
  EXPECT_EQ(row->visible, 0);
}

TEST_F(InfoWindowCaseTest, TheEventMapRefusesButOnItsFirstStage) {
  test::FeatureWindowPortFake features;
  // The refusal needs both the map flag and a stage other than 1: with the flag still set, stage 2
  // refuses and stage 1 opens the bag.
  features.traGrMap = true;
  test::MapLocationPortFake map;
  map.stage = 2;
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  Press(kInfoInventoryButton);
  EXPECT_EQ(bag.visible, 0);
  // A life above zero shows that a line was put up. Its text is not compared, as this test
  // installs no string table.
  EXPECT_GT(MainNoticeLines.GetLineLife(0), 0) << "no refusal notice";
  map.stage = 1;
  Press(kInfoInventoryButton);
  EXPECT_EQ(bag.visible, 1);
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// While the divination game runs, the appendix game window stays shut with the phase's notice.
TEST_F(InfoWindowCaseTest, TheAppendixGameButtonIsRefusedWhileTheDivinationGameRuns) {
  // The fixture gives each listed id the text T followed by the id, so 1061012 reads T1061012 and
  // a check can tell which string was used.
  test::StringTableFixture strings({1061012, 1061022});
  test::GuiBlockPortFake events;
  CGUIDialog* games = FindDialog(kMiniGameChoiceDialogId);
  ASSERT_NE(games, nullptr);
  struct Case {
    int32_t state;
    const char16_t* notice;
  };
  for (const Case& c : {Case{1, u"T1061012"}, Case{2, u"T1061022"}}) {
    SCOPED_TRACE(c.state);
    MainNoticeLines = CNoticeLines{};
    events.divination_state = c.state;
    Press(kInfoAppendixGameButton);
    EXPECT_EQ(games->visible, 0);
    EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), c.notice);
  }
  // Only the divination state changes here, so the opening that follows shows that the state alone
  // caused the refusals.
  events.divination_state = 0;
  Press(kInfoAppendixGameButton);
  EXPECT_EQ(games->visible, 1);
}

TEST_F(InfoWindowCaseTest, TheInformationButtonShowsItsNoticeBox) {
  test::StringTableFixture strings({1010002});
  ClearRecentSystemMessages();
  // The event goes in by id with a null control instead of through Press, so the handler has to
  // manage without a sender.
  OnGUIEvent(kGuiEventClicked, kInfoGuildCafeButton, nullptr);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1010002");
  EXPECT_EQ(RecentSystemMessages()[0].kind, kPlainNoticeKind);
  ClearRecentSystemMessages();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

TEST_F(InfoWindowCaseTest, TheGuildButtonTogglesTheGuildMessengerButNotOnTheChaosServerWarMaps) {
  test::StringTableFixture strings({1065207});
  test::MessengerWindowsPortFake window;
  test::MapLocationPortFake map;
  map.theme = 301;
  map.stage = 0;
  ClearRecentSystemMessages();
  Press(kInfoGuildWindowButton);
  // The refusal comes before the messenger port is reached: it leaves a message box and no
  // recorded call.
  EXPECT_TRUE(window.guild_calls.empty());
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1065207");
  map.theme = 1;
  Press(kInfoGuildWindowButton);
  // The list was not emptied after the refused press, so a size of 1 means that the second press
  // alone reached the port.
  ASSERT_EQ(window.guild_calls.size(), 1u);
  EXPECT_EQ(window.guild_calls[0].dialog, kGuildMessengerDialogId);
  EXPECT_EQ(window.guild_calls[0].page, 0);
  // The call asks for a toggle, not an opening, so the port decides from the window's present
  // state.
  EXPECT_EQ(window.guild_calls[0].toggle, 1);
  ClearRecentSystemMessages();
}

}  // namespace
}  // namespace vaelmoor

namespace vaelmoor {
namespace {

// The character button applies the side panel's chosen page (the link page or the soul-warrior
// page) and, closing the window, stops showing another character's information; closing the
// bag does so too.
TEST_F(InfoWindowCaseTest, TheCharacterButtonAppliesTheChosenSidePage) {
  test::MusaStatePortFake musa;
  jObject_MyPlayer player;
  musa.player = &player;
  CGUIDialog& window = CharacterDialog();
  CGUIControl* link = window.GetControlById(kCharacterFirstLinkValueText);
  CGUIControl* soul = window.GetControlById(kCharacterSoulLevelText);
  ASSERT_NE(link, nullptr);
  ASSERT_NE(soul, nullptr);
  g_CharSidePanel = CharSidePanel{};
  g_CharSidePanel.open = 1;
  struct Case {
    uint8_t linkPage;
    uint8_t linkShown, soulShown;
  };
  for (const Case& c : {Case{1, 1, 0}, Case{0, 0, 1}}) {
    // The unary plus turns the uint8_t into an int, so the trace prints 1 or 0 and not a control
    // character.
    SCOPED_TRACE(+c.linkPage);
    g_CharSidePanel.linkPage = c.linkPage;
    // Both texts start opposite to what is expected. With linkPage 1 the link text goes from 0 to
    // 1 and the soul text from 1 to 0, so a handler that does nothing fails on both.
    link->visible = c.linkShown ? 0 : 1;
    soul->visible = c.soulShown ? 0 : 1;
    ViewingOtherPlayer = 1;
    Press(kInfoCharacterButton);
    EXPECT_EQ(window.visible, 1);
    EXPECT_EQ(link->visible, c.linkShown);
    EXPECT_EQ(soul->visible, c.soulShown);
    EXPECT_EQ(ViewingOtherPlayer, 1) << "opening keeps it";
    Press(kInfoCharacterButton);
    EXPECT_EQ(window.visible, 0);
    EXPECT_EQ(ViewingOtherPlayer, 0);
  }
  // The side panel is reset before the bag is tried, so the flag's clearing there does not depend
  // on an open panel.
  g_CharSidePanel = CharSidePanel{};
  ViewingOtherPlayer = 1;
  Press(kInfoInventoryButton);
  EXPECT_EQ(ViewingOtherPlayer, 1);
  Press(kInfoInventoryButton);
  EXPECT_EQ(ViewingOtherPlayer, 0);
}

// In soul form the skill button opens the soul window without its pulse or tooltip and with a
// tip drawn by rand mod 8.
TEST_F(InfoWindowCaseTest, TheSoulFormSkillButtonResetsTheSoulWindowsTipAndTooltip) {
  MyStage stage;
  jObject_MyPlayer player;
  // The soul form is what sends the skill button to the soul window in place of the skill window.
  player.m_soulForm = 1;
  stage.LocalPlayer = &player;
  g_pMyStage = &stage;
  CGUIDialog* window = FindDialog(kSoulWindowDialogId);
  ASSERT_NE(window, nullptr);
  for (unsigned seed : {1u, 7u, 12345u}) {
    SCOPED_TRACE(seed);
    g_MusaWindow.m_bIconPulse = 1;
    g_MusaWindow.m_bTooltip = 1;
    g_MusaWindow.m_nTooltipKind = 3;
    // 99 lies outside the 0 to 7 that a remainder by 8 can give, so an index left untouched cannot
    // pass for a drawn one.
    g_MusaWindow.m_nTipIndex = 99;
    // Seeding twice with the same value makes the handler's draw repeat the one taken here. It
    // holds as long as nothing between the second seeding and the handler's draw calls rand.
    std::srand(seed);
    const int32_t tip = std::rand() % 8;
    std::srand(seed);
    // The previous round leaves the window open, so it is hidden again for the press to open it.
    window->SetVisible(0);
    Press(kInfoSkillButton);
    EXPECT_EQ(window->visible, 1);
    EXPECT_EQ(g_MusaWindow.m_bIconPulse, 0);
    EXPECT_EQ(g_MusaWindow.m_bTooltip, 0);
    EXPECT_EQ(g_MusaWindow.m_nTooltipKind, -1);
    EXPECT_EQ(g_MusaWindow.m_nTipIndex, tip);
  }
  EXPECT_EQ(GetInventoryDialogs().SkillDialog.visible, 0) << "not the skill window";
  window->SetVisible(0);
  g_MusaWindow.m_nTipIndex = 0;
  g_pMyStage = nullptr;
}

// The own guild's war, as the war board's start sets it, refuses the appendix games and the
// cash shop; the messenger link's close ends it.
TEST_F(InfoWindowCaseTest, TheGuildWarRefusesTheAppendixGamesAndTheCashShop) {
  test::StringTableFixture strings({1060037, 1060035, 1061077});
  CGUIDialog* games = FindDialog(kMiniGameChoiceDialogId);
  ASSERT_NE(games, nullptr);
  // The state is set directly, without playing the war board's start.
  GuildWarState = 2;
  Press(kInfoAppendixGameButton);
  EXPECT_EQ(games->visible, 0);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"T1060037");
  ClearRecentSystemMessages();
  Press(kInfoShopButton);
  // The cash shop refuses with a message box, while the appendix games use a notice line, so the
  // two are read from different places.
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, u"T1060035");
  // The window procedure's close of the messenger link.
  GetMessengerPort().LinkClosed();
  // Closing the link takes the state from 2 to 0, and the same button that was refused above then
  // opens the games.
  EXPECT_EQ(GuildWarState, 0);
  Press(kInfoAppendixGameButton);
  EXPECT_EQ(games->visible, 1);
  games->SetVisible(0);
}

TEST_F(InfoWindowCaseTest, AStallBeingSetUpKeepsTheCashShopShut) {
  test::StringTableFixture strings({1040026});
  CGUIDialog* shop = FindDialog(kPersonalShopDialogId);
  ASSERT_NE(shop, nullptr);
  shop->SetVisible(1);
  // First condition: the shop window is visible and its first game value is 1, while
  // PrivateShopState has not been set.
  shop->gameValues[0] = 1;
  Press(kInfoShopButton);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"T1040026") << "the stall's window";
  // The lines are emptied because both refusals use the same text, and the old notice would
  // satisfy the second check.
  MainNoticeLines = CNoticeLines{};
  PrivateShopState = 1;
  // With the window hidden, the own shop's state is the one reason left to refuse.
  shop->SetVisible(0);
  Press(kInfoShopButton);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"T1040026") << "the own shop";
  PrivateShopState = 0;
}

}  // namespace
}  // namespace vaelmoor
