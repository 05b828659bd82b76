// The small mouse cases: the page buttons' states and click, and the hovered slot by control.
#include "ui/static/static_mouse_cases.h"
#include "state/party_state.h"

#include "core/app_globals.h"
#include "field/field_state.h"
#include "gui/gui_button.h"
#include "gui/gui_list_box_tree.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_window_ids.h"
#include "gui/party_window_ids.h"
#include "gui/quest_window_ids.h"
#include "gui/qwkeeper_ids.h"
#include "gui/tooltip_state.h"
#include "gui/user_info_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "static_test_fixture.h"
#include "support/keeper_game_port_fake.h"
#include "support/world_map_port_fake.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/party_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/ui_state.h"

namespace vaelmoor::test {
namespace {

// Sends mouse messages to static controls through the content port and checks what they leave
// behind: button states, queued events, the hovered slot, the party menu and the stage's route
// target. The message numbers are the Windows ones: 0x200 move, 0x201 left press, 0x202 left
// release, 0x204 right press. Much of the state is global, such as the tooltip target, the own
// character id and the quest link spans, so tests set it before the message and put back what
// would outlive them. A derived fixture adds a stage and a quest journal for the route guide.
class StaticMouseTest : public StaticTest {
 protected:
  // The four trailing arguments are zero here, so tests whose result depends on the press position
  // call HandleMouse themselves.
  static bool Mouse(CGUIStatic& control, uint32_t message) {
    return GetStaticContentPort().HandleMouse(control, message, 0, 0, 0, 0);
  }
  static std::tuple<int32_t, int32_t, int32_t> Hovered() {
    return {ItemTooltipTarget.index.first, ItemTooltipTarget.index.second,
            ItemTooltipTarget.controlId};
  }
};

// The quest windows' texts: a left press starts the stage's route guide, to the link word under
// the mouse in the journal, to the shown quest in the quest dialog.
class QuestRouteGuideTest : public StaticMouseTest {
 protected:
  // Builds a journal whose three tabs all start unchecked, since the tests check one themselves.
  // The link rectangles are written by hand because nothing is drawn here to lay the words out.
  void SetUp() override {
    StaticMouseTest::SetUp();
    g_pMyStage = &stage_;
    // The two records differ only in their first number, so the routed target tells which word was
    // taken: 2 for Harbour, 3 for Market.
    records_.records = {MapRecord(u"Harbour", 2, 1), MapRecord(u"Market", 3, 1)};
    CGUIDialog& journal = Dialog(kQuestJournalDialogId, 0, 0, 300, 400);
    for (uint32_t tab : {kQuestJournalUnderWayTab, kQuestJournalCompletedTab, kQuestJournalListTab})
      ASSERT_TRUE(journal.AddRadioButton(tab, 1, 0, 0, nullptr, 0, 1, 0, nullptr));
    text_ = &Static(journal, kQuestJournalDescription, 0, 0, nullptr);
    text_->SetTextNoResize(u"Go to [Harbour] or [Market].");
    QuestLinkSpan harbour, market;
    harbour.rect = {10, 10, 60, 24};
    std::u16string(u"Harbour").copy(harbour.text, 7);
    market.rect = {70, 10, 120, 24};
    std::u16string(u"Market").copy(market.text, 6);
    // The order fixes the indices used below: span 0 is Harbour, span 1 is Market, with a gap
    // between x 60 and x 70.
    QuestTrees.linkSpans = {harbour, market};
  }
  // The spans, the stage pointer and the mouse position are globals. The pointer must be cleared
  // here because stage_ is a member and dies with the fixture.
  void TearDown() override {
    QuestTrees.linkSpans.clear();
    g_pMyStage = nullptr;
    MouseX = 0;
    MouseY = 0;
    StaticMouseTest::TearDown();
  }
  static void Check(CGUIDialog& dialog, uint32_t tab) { dialog.GetRadioButton(tab)->checked = 1; }
  std::pair<int32_t, int32_t> Target() {
    return {stage_.RoutesData().NpcTargetTheme, stage_.RoutesData().NpcTargetStage};
  }

  MyStage stage_;
  WorldMapPortFake records_;
  CGUIStatic* text_ = nullptr;
};

TEST_F(QuestRouteGuideTest, TheJournalsLinkWordUnderTheMouseIsMarkedAndRoutedTo) {
  MouseX = 70;  // the second word's left edge counts
  // 24 is also the rectangle's bottom value, so this point tests two borders at once: left and
  // bottom both count as inside.
  MouseY = 24;
  EXPECT_FALSE(Mouse(*text_, 0x201));
  EXPECT_EQ(stage_.RoutesData().NpcTargetActive, 0) << "no tab of the two is checked";
  Check(*FindDialog(kQuestJournalDialogId), kQuestJournalListTab);
  EXPECT_FALSE(Mouse(*text_, 0x201));
  // The press leaves exactly one span marked: Market's flag becomes 1 while Harbour's stays 0.
  EXPECT_EQ(QuestTrees.linkSpans[0].flag, 0);
  EXPECT_EQ(QuestTrees.linkSpans[1].flag, 1);
  EXPECT_EQ(Target(), (std::pair<int32_t, int32_t>{3, 1}));
  EXPECT_EQ(stage_.RoutesData().NpcTargetActive, 1);
}

TEST_F(QuestRouteGuideTest, AnEmptyTextOrAPressBesideTheWordsStartsNothing) {
  Check(*FindDialog(kQuestJournalDialogId), kQuestJournalUnderWayTab);
  // x 65 lies between Harbour's right edge at 60 and Market's left edge at 70, and y 15 is within
  // the height of both, so only the horizontal gap makes this a miss.
  MouseX = 65;
  MouseY = 15;
  Mouse(*text_, 0x201);
  EXPECT_EQ(QuestTrees.linkSpans[0].flag + QuestTrees.linkSpans[1].flag, 0);
  EXPECT_EQ(stage_.RoutesData().NpcTargetActive, 0);
  // x 20 is over Harbour and a tab is checked, so the emptied text is the one thing left that can
  // stop the route.
  MouseX = 20;
  text_->SetTextNoResize(nullptr);
  Mouse(*text_, 0x201);
  EXPECT_EQ(QuestTrees.linkSpans[0].flag, 0);
  EXPECT_EQ(stage_.RoutesData().NpcTargetActive, 0);
}

TEST_F(StaticMouseTest, ADisabledPageButtonStaysAtStateZeroButItsReleaseStillClicks) {
  CGUIDialog& inventory = Dialog(kInventoryDialogId, 0, 0, 300, 400);
  CGUIStatic& second = Static(inventory, kInventoryConvenienceFirstEntry + 1, 0, 0, nullptr);
  EXPECT_FALSE(Mouse(second, 0x200));
  EXPECT_EQ(second.mouseState, 0);
  EXPECT_FALSE(Mouse(second, 0x201));
  EXPECT_EQ(second.mouseState, 0) << "no press on a disabled page";
  // The release queues its event without looking at the enabled flag, although the earlier move
  // and press left the state at 0.
  Mouse(second, 0x202);
  ASSERT_EQ(Events().size(), 1u);
  EXPECT_EQ(Events()[0].code, 0x0101u);
  EXPECT_EQ(Events()[0].id, kInventoryConvenienceFirstEntry + 1);
  // The flag's index is the control's offset from the first entry, here 1. Setting it lets the
  // same control run through its states: 2 on a move, 3 on a press, 1 after the release.
  GetUiState().ConvenientFunctionEnabled[1] = 1;
  for (auto [message, state] : {std::pair{0x200u, 2}, std::pair{0x201u, 3}, std::pair{0x202u, 1}}) {
    Mouse(second, message);
    EXPECT_EQ(second.mouseState, state) << message;
  }
}

TEST_F(StaticMouseTest, MovesOverSlotsSetTheHoveredSlotAndTheInspectHoverOnlyWithItsDialog) {
  CGUIDialog& inventory = Dialog(kInventoryDialogId, 0, 0, 300, 400);
  CGUIDialog& inspect = Dialog(kUserInfoDialogId, 0, 0, 300, 400);
  CGUIDialog& keeper = Dialog(kKeeperOnePlayerExit, 0, 0, 300, 400);
  inspect.visible = 0;
  // An extended cell reports the value stored for its bag as the third part of the target, where
  // the other cells report their dialog's id. Cell offset 1 reads entry 1, so the hover gives {13,
  // 1, 7300005}.
  g_pMyInfoState->Pockets().msg968Values[1] = 7300005;
  struct Case {
    CGUIDialog* dialog;
    uint32_t id;
    std::tuple<int32_t, int32_t, int32_t> hovered;
  } cases[] = {{&inventory, kInventorySlot3Cell, {0, 3, kInventoryDialogId}},
               {&inventory, kInventorySlot24Cell, {0, 24, kInventoryDialogId}},
               {&inspect, kUserInfoSlot3Equipment, {0, 3, kUserInfoDialogId}},
               {&inventory, kInventoryFirstExtendedCell + 1, {13, 1, 7300005}},
               {&keeper, kKeeperOnePlayerSoulItem, {0, 5, kKeeperOnePlayerExit}}};
  for (const Case& c : cases) {
    CGUIStatic& s = Static(*c.dialog, c.id, 0, 0, nullptr);
    EXPECT_FALSE(Mouse(s, 0x200)) << c.id;
    EXPECT_EQ(Hovered(), c.hovered) << c.id;
    // This holds even for the inspect dialog's own slot, because that dialog is hidden during the
    // loop: the hovered slot is set, the inspect hover is not.
    EXPECT_EQ(Ui().InspectSlotHover, 0) << c.id;
  }
  inspect.visible = 1;
  // The same control as in the loop, now with its dialog showing, so visibility is what turns the
  // inspect hover on.
  Mouse(*inspect.GetStatic(kUserInfoSlot3Equipment), 0x200);
  EXPECT_EQ(Ui().InspectSlotHover, 1);
  CGUIStatic& plain = Static(inventory, kInventoryGuildName, 0, 0, nullptr);
  Mouse(plain, 0x200);
  EXPECT_EQ(Ui().InspectSlotHover, 0) << "any other move clears it";
}

TEST_F(StaticMouseTest,
       ARightPressOnAMembersNameOpensTheMenuWithTheLeadersButtonsOnlyForTheLeader) {
  CGUIDialog& panel = Dialog(kPartyMemberDialogId, 0, 0, 200, 300);
  CGUIDialog& menu = Dialog(kPartyMenuDialogId, 0, 0, 100, 100);
  menu.visible = 0;
  jSprite first, second, third;
  // Three different heights show whose height moves which button. The first sits at 4, the second
  // below it at 4 + 20 = 24, and the third at 4 + 20 + 24 + 4 = 52, with 4 extra pixels before it.
  MakeSprite(first, {{60, 20}}, &calls_, &releases_);
  MakeSprite(second, {{60, 24}}, &calls_, &releases_);
  MakeSprite(third, {{60, 18}}, &calls_, &releases_);
  CGUIButton* b1 = nullptr;
  CGUIButton* b2 = nullptr;
  CGUIButton* b3 = nullptr;
  menu.AddButton(kPartyLeaderEntrustButton, 0, 0, &first, 0, 0, &b1);
  menu.AddButton(kPartyKickOutButton, 0, 0, &second, 0, 0, &b2);
  menu.AddButton(kPartyLeaveButton, 0, 0, &third, 0, 0, &b3);
  CGUIStatic& title = Static(menu, kPartyMenuPicture, 0, 0, nullptr);
  title.visible = 0;
  // Two steps past the first row is the third row. PartyMenuRow counts from 1, so the press stores
  // 3, and -1 stands for no row.
  CGUIStatic& name =
      Static(panel, kPartyMemberRowBackground + 2 * kPartyMemberRowStep, 0, 0, nullptr);
  // A first entry of -1 means there is no party: the press is not handled and the menu stays
  // hidden.
  GetPartyState().PartyMemberList[0].characterId = -1;
  EXPECT_FALSE(GetStaticContentPort().HandleMouse(name, 0x204, 400, 300, 0, 0));
  EXPECT_EQ(Ui().PartyMenuRow, -1) << "no party";
  EXPECT_EQ(menu.visible, 0);
  // The first list entry is the leader. With own id 5 against 7 the two leader buttons go to frame
  // 4, while the leave button stays at 0.
  MyCharacterId = 5;
  GetPartyState().PartyMemberList[0].characterId = 7;
  GetStaticContentPort().HandleMouse(name, 0x204, 400, 300, 0, 0);
  EXPECT_EQ(Ui().PartyMenuRow, 3);
  EXPECT_EQ(menu.visible, 1);
  EXPECT_EQ(menu.focus, 1);
  EXPECT_EQ(menu.x, 400);
  EXPECT_EQ(menu.y, 300);
  EXPECT_EQ(b1->y, 4);
  EXPECT_EQ(b2->y, 4 + 20);
  EXPECT_EQ(b3->y, 4 + 20 + 24 + 4);
  EXPECT_EQ(b1->frameIndex, 4u) << "not the leader";
  EXPECT_EQ(b2->frameIndex, 4u);
  EXPECT_EQ(b3->frameIndex, 0u);
  EXPECT_EQ(title.visible, 1);
  // Frames left at 4 by the previous press would hide the result, so they are reset first. The
  // menu must be hidden as well, because a press while it shows would close it instead of opening
  // it.
  b1->frameIndex = b2->frameIndex = 0;
  MyCharacterId = 7;
  menu.visible = 0;
  GetStaticContentPort().HandleMouse(name, 0x204, 10, 20, 0, 0);
  EXPECT_EQ(b1->frameIndex, 0u) << "the leader's menu";
  MyCharacterId = 0;
}

// A right press on a member's name while the menu shows puts the menu away and forgets the row.
TEST_F(StaticMouseTest, ARightPressWhileTheMemberMenuShowsHidesIt) {
  CGUIDialog& panel = Dialog(kPartyMemberDialogId, 0, 0, 200, 300);
  BuildPartyMenuDialog();
  CGUIDialog& menu = GetPartyDialogs().PartyMenuDialog;
  // This menu is the process's own object and not one made by the Dialog helper, so it is put in
  // the manager's list by hand and taken out again at the end.
  GUIManager.dialogList.Add(&menu);
  CGUIStatic& name =
      Static(panel, kPartyMemberRowBackground + 2 * kPartyMemberRowStep, 0, 0, nullptr);
  MyCharacterId = 7;
  GetPartyState().PartyMemberList[0].characterId = 7;
  GetStaticContentPort().HandleMouse(name, 0x204, 400, 300, 0, 0);
  ASSERT_EQ(menu.visible, 1);
  EXPECT_EQ(Ui().PartyMenuRow, 3);
  // The position differs from the first press, so a menu that followed the mouse while closing
  // would end at 40, 30 and fail the check below.
  GetStaticContentPort().HandleMouse(name, 0x204, 40, 30, 0, 0);
  EXPECT_EQ(Ui().PartyMenuRow, -1);
  EXPECT_EQ(menu.visible, 0);
  EXPECT_EQ(menu.focus, 0);
  EXPECT_EQ((std::pair{menu.x, menu.y}), (std::pair{400, 300})) << "not moved";
  // Hiding reaches the children too: the picture and the three buttons are switched off one by
  // one, not just the dialog.
  for (uint32_t id : {uint32_t{kPartyMenuPicture}, uint32_t{kPartyLeaderEntrustButton},
                      uint32_t{kPartyKickOutButton}, uint32_t{kPartyLeaveButton}})
    EXPECT_EQ(menu.GetControlById(id)->visible, 0) << id;
  MyCharacterId = 0;
  GUIManager.dialogList.RemoveAll();
  // The menu is the process's own: it goes back as the build left it.
  menu.RemoveAllControls();
  menu.SetLocation(0, 0);
  menu.visible = 0;
  menu.focus = 0;
}

// The 2P window's soul counters show equipment slot 5 for the own side only, while a game runs.
TEST_F(StaticMouseTest, TheOwnSoulCounterOfTheTwoPlayerWindowHoversSlotFive) {
  CGUIDialog& two = Dialog(kKeeperTwoPlayerWindow, 0, 0, 400, 400);
  CGUIStatic& a = Static(two, kKeeperSoulCounterA, 0, 0, nullptr);
  CGUIStatic& b = Static(two, kKeeperSoulCounterB, 40, 0, nullptr);
  KeeperGamePortFake game;
  const std::tuple<int32_t, int32_t, int32_t> none{-1, -1, -1};
  const std::tuple<int32_t, int32_t, int32_t> slot5{0, 5, kKeeperTwoPlayerWindow};
  // With a game running, side A owns counter A and side B owns counter B; the other counter gives
  // nothing. The first case shows that without a game even the matching counter stays silent.
  struct Case {
    bool exists, sideA;
    CGUIStatic* over;
    std::tuple<int32_t, int32_t, int32_t> hovered;
  } cases[] = {{false, true, &a, none},
               {true, true, &a, slot5},
               {true, true, &b, none},
               {true, false, &b, slot5},
               {true, false, &a, none}};
  for (const Case& c : cases) {
    // The target is reset on each pass because a move that sets nothing leaves the old one
    // standing. Without this, the third case would still see slot 5 from the second.
    ItemTooltipTarget.index = TooltipIndexPair{};
    ItemTooltipTarget.controlId = -1;
    game.exists = c.exists;
    game.side = c.sideA;
    Mouse(*c.over, 0x200);
    EXPECT_EQ(Hovered(), c.hovered) << c.exists << c.sideA << c.over->id;
  }
}

}  // namespace
}  // namespace vaelmoor::test
