// The shared close buttons' cleanups of the inventory, the feature windows (refine, reward
// slots, numbered buttons, beauty shop, event notices, gamble, user information, soul window,
// messenger, look change) and the event exchange window's open flag that every close clears.
#include "ui/events/dialog_close_features.h"
#include "gui/event_league_ids.h"
#include "gui/event_notice_ids.h"
#include "ui/dialogs/messenger_dialogs.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui/beauty_shop_ids.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_combo_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/guild_cafe_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_work_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/ranking_event_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "stage/gui_dispatch_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "stage/my_stage_windows_data.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "support/daily_mission_port_fake.h"
#include "support/feature_window_port_fake.h"
#include "support/gamble_system_port_fake.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/messenger_window_state.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/inventory/service_reply_state.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_content_state.h"
#include "ui/ui_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// A shown dialog with its close button 1.
struct ClosableFeatureDialog {
  // The dialog id is what picks the cleanup: the tests build this same struct with different ids
  // and expect different state to be reset. A window that closes through another button passes
  // closeId, as 71919 does with 71918.
  explicit ClosableFeatureDialog(uint32_t dialogId, uint32_t closeId = 1) {
    dialog.id = dialogId;
    dialog.AddButton(closeId, 0, 0, nullptr, 0, 1, nullptr);
    dialog.SetVisible(1);
  }
  // The slot starts filled with content 8890065, so a cleaned slot (ContentId -1) can be told from
  // one the close never touched.
  CGUISlot* AddSlot(uint32_t id) {
    CGUISlot* slot = nullptr;
    dialog.AddSlot(id, 0, 0, 0, 34, 34, 1, &slot);
    slot->SetContent(8890065, 3, 4);
    return slot;
  }
  CGUIDialog dialog;
};

// Holds the stage that the code under test reaches through the global g_pMyStage. A test sets
// state, clicks a real close button through Close, then reads the state back.
class DialogCloseFeaturesTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    // The global points at the fixture's own member, so what a cleanup writes through it is what
    // the tests read from stage_.
    g_pMyStage = &stage_;
    state_->loaded = 1;
  }
  void TearDown() override {
    g_pMyStage = nullptr;
    // Several tests add the addresses of dialogs on their own stack to this global list. Those
    // dialogs are gone once the test body returns, so the list must be emptied before the next
    // test looks through it.
    GUIManager.dialogList.RemoveAll();
    ResetStageState();
    test::UiCaseTest::TearDown();
  }
  // Showing the dialog first lets one test close the same dialog repeatedly and makes a later
  // check that it is hidden mean something. The dialog must already own a button with the given
  // id.
  static void Close(CGUIDialog& d, uint32_t id = 1) {
    d.SetVisible(1);
    Click(d.GetButton(id));
  }

  MyStage stage_;
};

TEST_F(DialogCloseFeaturesTest, EveryCloseClearsTheEventExchangeWindowsOpenFlag) {
  // Nothing hands the fake to the close code, so constructing it is what puts it in place; it has
  // to exist before the click.
  test::DailyMissionPortFake reward;
  reward.open = true;
  ClosableFeatureDialog any(71987);
  Close(any.dialog);
  EXPECT_FALSE(reward.open);
  // Comparing the whole call list also rules out a second call to the port during one close.
  EXPECT_EQ(reward.calls, std::vector<std::string>{"open flag 0"});
}

TEST_F(DialogCloseFeaturesTest, ClosingTheInventoryWithItsSidePageOpenFoldsThePage) {
  BuildInventoryDialog();
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  MyStageInvenPanelData& panel = stage_.InvenPanelData();
  // The open flag decides this case. The next test leaves it unset, and there the page number and
  // the side page's controls survive the close.
  panel.InvenPanelOpen = 1;
  panel.InvenPanelPage = 3;
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    inventory.GetControl(id, kGuiStatic)->visible = 1;
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceRightButton; ++id)
    inventory.GetControl(id, kGuiButton)->visible = 1;
  // A deliberately wrong width: the close must work the value out from the sprite frame, not
  // subtract from what it finds. With a frame 200 wide the result would be 231, whatever stood
  // here before.
  inventory.width = 500;
  ItemCursorState& cursor = state_->Display().displayState.itemCursorState;
  // The first value is the mode. Mode 2 is cleared with the bag, while mode 1 in the next test is
  // kept. The cursor is a reference into the display state, so the checks below see the close's
  // own writes.
  cursor = {2, 9, 1234567, 2, 5};
  Close(inventory);
  EXPECT_FALSE(inventory.visible);
  EXPECT_EQ(inventory.width, GuiFrameWidth(inventory.sprite, 0) + 31);
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    EXPECT_EQ(inventory.GetControl(id, kGuiStatic)->visible, 0) << id;
  for (uint32_t id = kInventoryConvenienceLeftButton; id <= kInventoryConvenienceRightButton; ++id)
    EXPECT_EQ(inventory.GetControl(id, kGuiButton)->visible, 0) << id;
  EXPECT_EQ(panel.InvenPanelPage, 0);
  EXPECT_EQ(panel.InvenPanelSliding, 1) << "the page folds away";
  EXPECT_EQ(cursor.mode, 0) << "a shown item mark goes with the bag";
  // The unary plus hands the macro a plain value instead of a reference to the field itself.
  EXPECT_EQ(+cursor.itemId, -1);
}

TEST_F(DialogCloseFeaturesTest, ClosingTheInventoryKeepsAClosedPageAndAPickedUpMark) {
  BuildInventoryDialog();
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  // Only the page is set, not the open flag, so a close that folded regardless of the flag would
  // turn this 2 into 0.
  stage_.InvenPanelData().InvenPanelPage = 2;
  inventory.GetControl(kInventoryConvenienceFirstEntry, kGuiStatic)->visible = 1;
  ItemCursorState& cursor = state_->Display().displayState.itemCursorState;
  cursor = {1, 9, 1234567, 2, 5};
  Close(inventory);
  EXPECT_EQ(stage_.InvenPanelData().InvenPanelPage, 2);
  EXPECT_EQ(stage_.InvenPanelData().InvenPanelSliding, 0);
  EXPECT_EQ(inventory.GetControl(kInventoryConvenienceFirstEntry, kGuiStatic)->visible, 1);
  EXPECT_EQ(cursor.mode, 1) << "a mark still waiting for its tab stays";
}

// Only the own appearance and look change dress the figure: closing the bag leaves it dressed.
TEST_F(DialogCloseFeaturesTest, ClosingTheInventoryKeepsItsFiguresLook) {
  BuildInventoryDialog();
  PreviewAvatars& avatars = GetStaticContentState().avatars;
  CreateCharacterWindowAvatars(avatars);
  jObject_Player& figure = *avatars.PreviewAvatar;
  // The sprite lives on this test's stack and the figure only points at it, so the avatars are
  // released at the end of the test while the sprite still exists.
  jSprite body;
  figure.sprite = &body;
  figure.active = 1;
  Close(GetInventoryDialogs().InventoryDialog);
  EXPECT_EQ(figure.active, 1);
  EXPECT_EQ(figure.sprite, &body);
  ReleaseCharacterWindowAvatars(avatars);
}

TEST_F(DialogCloseFeaturesTest, TheRefineAndRewardSlotDialogsGiveTheirItemsBack) {
  ClosableFeatureDialog refine(kEquipRefineDialogId);
  std::vector<CGUISlot*> refine_slots;
  // The refine cells have consecutive ids, so the loop fills the whole range from the equipment
  // cell to the result cell, and each of them must come back empty.
  for (uint32_t id = kEquipRefineEquipmentCell; id <= kEquipRefineResultCell; ++id)
    refine_slots.push_back(refine.AddSlot(id));
  EquipRefineState& effects = state_->Display().equipRefine;
  effects.basic = 1;
  effects.catalyst = 1;
  // Set as a control: a close that reset the whole refine state instead of its two effect fields
  // would clear this one too.
  effects.running = 1;
  Close(refine.dialog);
  for (const CGUISlot* slot : refine_slots) EXPECT_EQ(slot->ContentId, -1) << slot->id;
  EXPECT_EQ(effects.basic, 0);
  EXPECT_EQ(effects.catalyst, 0);
  EXPECT_EQ(effects.running, 1) << "only the two effect bytes belong to the close";
  EXPECT_FALSE(refine.dialog.visible);

  ClosableFeatureDialog reward(71987);
  // The cleaned range runs from 71992 to 72001, ten ids with both ends included. The slot at 72002
  // lies one past it and must keep its content, which catches a loop that runs one too far.
  CGUISlot* first = reward.AddSlot(71992);
  CGUISlot* last = reward.AddSlot(72001);
  CGUISlot* beyond = reward.AddSlot(72002);
  Close(reward.dialog);
  EXPECT_EQ(first->ContentId, -1);
  EXPECT_EQ(last->ContentId, -1);
  EXPECT_EQ(beyond->ContentId, 8890065);
}

TEST_F(DialogCloseFeaturesTest, TheBoardGameLetsItsSpritesGoWithItsBoardOnly) {
  test::FeatureWindowPortFake features;
  ClosableFeatureDialog board(kYutNoriBoardDialogId);
  Close(board.dialog);
  EXPECT_EQ(features.boardSpriteReleases, 1);
  ClosableFeatureDialog rules(kYutNoriRuleDialogId);
  Close(rules.dialog);
  // The count is still 1 from the board's close, so closing the rules released nothing.
  EXPECT_EQ(features.boardSpriteReleases, 1);
}

TEST_F(DialogCloseFeaturesTest, TheNumberedButtonsHideAndEachKeepsItsNumber) {
  ClosableFeatureDialog window(71919, 71918);
  // The first cell, one in the middle and the cell at offset 24 stand for the row. Each starts
  // visible with the value 99, which matches none of the offsets, so the close must write the
  // number itself: the button at first cell + 7 ends with userValue1 7.
  for (uint32_t k : {0u, 7u, 24u}) {
    CGUIButton* button = nullptr;
    window.dialog.AddButton(kEventBingoFirstCell + k, 0, 0, nullptr, 0, 0, &button);
    button->visible = 1;
    button->userValue1 = 99;
  }
  Close(window.dialog, 71918);
  for (uint32_t k : {0u, 7u, 24u}) {
    const CGUIButton* button = window.dialog.GetButton(kEventBingoFirstCell + k);
    EXPECT_EQ(button->visible, 0) << k;
    EXPECT_EQ(button->userValue1, static_cast<int32_t>(k));
  }
}

// The select box's item list starts from its top with nothing chosen, and the ranking board
// lets both its lists' reward lines and rank entries go.
TEST_F(DialogCloseFeaturesTest, TheSelectBoxAndTheRankingBoardStartTheirListsOver) {
  ClosableFeatureDialog box(kSelectBoxDialogId);
  CGUIInvenListBox* grid = nullptr;
  box.dialog.AddInvenListBox(kSelectBoxGrid, 0, 0, 34, 34, 4, 2, &grid);
  ASSERT_NE(grid, nullptr);
  // Both values start away from their reset state. Pressed cell -1 means nothing is chosen, since
  // 0 would be the first cell.
  grid->pressedCell = 5;
  grid->scrollBar.position = 3;
  Close(box.dialog);
  EXPECT_EQ(grid->pressedCell, -1);
  EXPECT_EQ(grid->scrollBar.position, 0);

  ClosableFeatureDialog board(kRankingEventDialogId);
  // The contents do not matter here, only that each list receives one record of each kind; the
  // bytes after the leading 1 are zero.
  const uint8_t line[34] = {1}, entry[32] = {1};
  std::vector<CGUIListBoxMCol*> lists;
  for (uint32_t id : {kRankingEventPointRewardList, kRankingEventRankingList}) {
    CGUIListBoxMCol* list = nullptr;
    board.dialog.AddListBoxMCol(id, 0, 0, 200, 20, 5, &list);
    ASSERT_NE(list, nullptr);
    list->AddRewardLine(0, line);
    list->AddRankEntry(0, entry);
    // Without these size checks the zeros expected after the close could come from lists that were
    // never filled.
    ASSERT_EQ(list->RewardLines.GetSize(), 1);
    ASSERT_EQ(list->RankEntries.GetSize(), 1);
    lists.push_back(list);
  }
  Close(board.dialog);
  for (const CGUIListBoxMCol* list : lists) {
    EXPECT_EQ(list->RewardLines.GetSize(), 0) << list->id;
    EXPECT_EQ(list->RankEntries.GetSize(), 0) << list->id;
  }
}

TEST_F(DialogCloseFeaturesTest, TheBeautyShopForgetsItsPreviewTurnAndListPlace) {
  // The shop's figure comes from the shared preview players, so they are created before it is
  // fetched and reset again at the end of the test.
  CreatePreviewPlayers();
  jObject_Player* figure = BeautyPreviewCharacter();
  ASSERT_NE(figure, nullptr);
  PrepareBeautyPreviewCharacter(9300003);
  // Confirms the figure is really dressed, so that the cleared fields after the close are the work
  // of the cleanup.
  ASSERT_EQ(figure->inUse, 1);
  ClosableFeatureDialog shop(kBeautyShopDialogId);
  CGUIInvenListBox* looks = nullptr;
  shop.dialog.AddInvenListBox(kBeautyShopLooksList, 0, 0, 34, 34, 4, 2, &looks);
  ASSERT_NE(looks, nullptr);
  looks->pressedCell = 5;
  looks->scrollBar.position = 3;
  StageState& s = GetStageState();
  s.BeautyPreviewPartial = 1;
  s.BeautyPreviewRotation = {12, 7};
  // A marker id in the first cell of this item area. The check after the close asks only that the
  // marker is gone, not which value replaces it.
  state_->Pockets().itemAreaB[0].itemId = 1234567;
  Close(shop.dialog);
  EXPECT_EQ(s.BeautyPreviewPartial, 0);
  EXPECT_EQ(s.BeautyPreviewRotation, (std::array<int32_t, 2>{0, 0}));
  EXPECT_EQ(looks->pressedCell, -1);
  EXPECT_EQ(looks->scrollBar.position, 0);
  EXPECT_NE(state_->Pockets().itemAreaB[0].itemId, 1234567);
  EXPECT_FALSE(shop.dialog.visible);
  // The shop's figure is reset: nothing of the tried look stays for the next opening.
  EXPECT_EQ(figure->inUse, 0);
  EXPECT_EQ(figure->typeId, 0);
  EXPECT_EQ(figure->sprite, nullptr);
  ResetPreviewPlayers();
}

TEST_F(DialogCloseFeaturesTest, AnEventNoticeClosesAllFourAndLetsTheirPagesGo) {
  // These three stand in the dialog list and are never clicked. The guild cafe below is the
  // fourth, and the click on its button has to hide the others as well.
  CGUIDialog notices[3];
  const uint32_t ids[] = {kThirtyEventDialogId, kAttendanceEventDialogId, kOrbrinEventDialogId};
  for (int i = 0; i < 3; ++i) {
    notices[i].id = ids[i];
    notices[i].SetVisible(1);
    GUIManager.dialogList.Add(&notices[i]);
  }
  MyStageWindowsData& w = stage_.WindowsData();
  // Each field gets a nonzero value, so a reset that skips any one of them shows up.
  w.WebPageStateA = 2;
  w.WebPageStateB = 1;
  w.WebPageStateC = 3;
  w.WebWindow = 1;
  w.MallLoginState = 4;
  ClosableFeatureDialog cafe(kGuildCafeDialogId);
  Close(cafe.dialog);
  for (const CGUIDialog& d : notices) EXPECT_FALSE(d.visible) << d.id;
  EXPECT_EQ(w.WebPageStateA, 0);
  EXPECT_EQ(w.WebPageStateB, 0);
  EXPECT_EQ(w.WebPageStateC, 0);
  EXPECT_EQ(w.WebWindow, 0);
  EXPECT_EQ(w.MallLoginState, 0);
  EXPECT_FALSE(cafe.dialog.visible);
}

TEST_F(DialogCloseFeaturesTest, TheGambleResetsAndTheUserInformationForgetsItsPlayer) {
  test::GambleSystemPortFake gamble;
  ClosableFeatureDialog table(70826);
  Close(table.dialog);
  EXPECT_EQ(gamble.calls, std::vector<std::string>{"reset"});

  stage_.WindowsData().UserInfoTarget = 4711;
  stage_.WindowsData().UserInfoPending = 1;
  ClosableFeatureDialog info(kUserInfoDialogId);
  Close(info.dialog);
  EXPECT_EQ(stage_.WindowsData().UserInfoTarget, -1);
  EXPECT_EQ(stage_.WindowsData().UserInfoPending, 0);
  // The gamble's one reset came from its own table; closing the user information must not add
  // another.
  EXPECT_EQ(gamble.calls.size(), 1u);
}

TEST_F(DialogCloseFeaturesTest, TheSoulWindowDropsItsItemAndItsWait) {
  UiState& ui = GetUiState();
  ui.SoulItemIndex = 3;
  ui.SoulItemParts = {5, 6};
  ui.SoulWindowBusy = 1;
  // The resets differ: the item index and parts go back to 0, but the busy value goes to -1, so
  // clearing everything to zero would fail here.
  ui.SoulWindowBusyValue = 18;
  ClosableFeatureDialog soul(kSoulWindowDialogId);
  Close(soul.dialog);
  EXPECT_EQ(ui.SoulItemIndex, 0);
  EXPECT_EQ(ui.SoulItemParts, (std::array<int16_t, 2>{0, 0}));
  EXPECT_EQ(ui.SoulWindowBusy, 0);
  EXPECT_EQ(ui.SoulWindowBusyValue, -1);
  EXPECT_FALSE(soul.dialog.visible);
}

TEST_F(DialogCloseFeaturesTest, TheSoulHelpFoldsBackIntoTheSoulWindowOnlyByItsButtonOne) {
  // The player lives on the stack while stage_ belongs to the fixture and outlives it, so
  // LocalPlayer is set back to null before the test ends.
  jObject_MyPlayer own;
  own.m_soulForm = 1;
  stage_.LocalPlayer = &own;
  CGUIDialog soul;
  soul.id = kSoulWindowDialogId;
  soul.width = 300;
  // The button starts 30 left of the right edge, while the fold places it 26 left of the new one,
  // so a button that merely moved along with the edge would not match.
  soul.AddButton(1, 270, 5, nullptr, 0, 1, nullptr);
  CGUIStatic* text = nullptr;
  soul.AddStatic(kSoulSkillPanel, 0, 0, nullptr, 0, 0, &text);
  text->visible = 0;
  soul.SetVisible(1);
  GUIManager.dialogList.Add(&soul);
  ClosableFeatureDialog help(kSoulHelpDialogId);
  help.dialog.AddButton(kSoulSecondHelpButton, 0, 0, nullptr, 0, 1, nullptr);
  // Set before both closes: the first must leave NpcShopReopen at 0, and only button 1 clears
  // these bytes and raises that flag.
  GetStageState().NpcShopStateBytes = {1, 1};

  Close(help.dialog, kSoulSecondHelpButton);
  EXPECT_FALSE(help.dialog.visible);
  EXPECT_EQ(soul.width, 300) << "another close id only closes the help";
  EXPECT_EQ(GetUiState().SoulHelpOpen, 0);
  EXPECT_EQ(GetStageState().NpcShopReopen, 0);

  Close(help.dialog, 1);
  EXPECT_FALSE(help.dialog.visible);
  EXPECT_EQ(GetUiState().SoulHelpOpen, 1);
  EXPECT_EQ(text->visible, 1);
  // The help's frame is joined on with an overlap of 18. If the frame were 200 wide, the soul
  // window would become 300 + 200 - 18 = 482 wide and its close button would move to x 456.
  EXPECT_EQ(soul.width, 300 + GuiFrameWidth(help.dialog.sprite, 0) - 18);
  EXPECT_EQ(soul.GetButton(1)->GetX(), soul.width - 26);
  EXPECT_EQ(GetStageState().NpcShopStateBytes, (std::array<uint8_t, 2>{0, 0}));
  EXPECT_EQ(GetStageState().NpcShopReopen, 1);

  // Out of soul form the window stays as it is.
  GetUiState().SoulHelpOpen = 0;
  own.m_soulForm = 0;
  // The window is already widened at this point, so its current width is the reference, not 300.
  // The open flag was put back to 0 above so that another fold would show.
  const int32_t width = soul.width;
  Close(help.dialog, 1);
  EXPECT_EQ(soul.width, width);
  EXPECT_EQ(GetUiState().SoulHelpOpen, 0);
  stage_.LocalPlayer = nullptr;
}

TEST_F(DialogCloseFeaturesTest, TheMessengerStartsItsListOverAndHidesTheFriendCard) {
  MessengerWindowState& s = GetMessengerWindowState();
  s.FriendListView = 2;
  // With the repeat flag set, the close moves the selection from tab 3 back to tab 0 and clears
  // the flag.
  s.FriendListSortRepeat = 1;
  MessengerSelectedMenuId = kMessengerSortRadio3;
  CGUIDialog card;
  card.id = kFriendMenuDialogId;
  card.SetVisible(1);
  // The messenger's close button belongs to another dialog, so the card is listed in GUIManager,
  // where the cleanup can find it.
  GUIManager.dialogList.Add(&card);
  ClosableFeatureDialog messenger(kMessengerDialogId);
  Close(messenger.dialog);
  EXPECT_EQ(s.FriendListView, 1);
  EXPECT_EQ(s.FriendListSortRepeat, 0);
  EXPECT_EQ(MessengerSelectedMenuId, static_cast<int32_t>(kMessengerSortRadio0));
  EXPECT_FALSE(card.visible);

  // A sort tab pressed once stays the selected one.
  MessengerSelectedMenuId = kMessengerSortRadio2;
  // The repeat flag is still 0 from the first close, so this time the selected tab is left alone.
  Close(messenger.dialog);
  EXPECT_EQ(MessengerSelectedMenuId, static_cast<int32_t>(kMessengerSortRadio2));
}

TEST_F(DialogCloseFeaturesTest, TheLookChangeClosesEmpty) {
  ClosableFeatureDialog window(kLookChangeDialogId);
  CGUISlot* slot = window.AddSlot(kLookChangeCell);
  CGUIStatic* text = nullptr;
  window.dialog.AddStatic(kLookChangeName, 0, 0, nullptr, 0, 0, &text);
  text->SetTextNoResize(u"12");
  GUIManager.dialogList.Add(&window.dialog);
  GetServiceReplyState().LookChangeCandidates = {1, 2, 3};
  Close(window.dialog);
  EXPECT_FALSE(window.dialog.visible);
  EXPECT_EQ(slot->ContentId, -1);
  // Building a string compares the characters, not the addresses.
  EXPECT_EQ(std::u16string(text->text), u"");
  EXPECT_TRUE(GetServiceReplyState().LookChangeCandidates.empty());
}

// Esc folds the help through the stage's dispatch: the soul window widens again, and the NPC
// shop's bytes (which the help's button 1 resets) stay.
TEST_F(DialogCloseFeaturesTest, EscFoldsTheSoulHelpIntoTheSoulWindow) {
  jObject_MyPlayer own;
  own.m_soulForm = 1;
  stage_.LocalPlayer = &own;
  CGUIDialog soul;
  soul.id = kSoulWindowDialogId;
  soul.width = 300;
  soul.AddButton(1, 270, 5, nullptr, 0, 1, nullptr);
  soul.SetVisible(1);
  GUIManager.dialogList.Add(&soul);
  ClosableFeatureDialog help(kSoulHelpDialogId);
  // FoldSoulHelp takes no arguments and no click names a dialog, so both windows have to be in the
  // dialog list to be found.
  GUIManager.dialogList.Add(&help.dialog);
  GetStageState().NpcShopStateBytes = {1, 1};
  GetGuiDispatchPort().FoldSoulHelp();
  EXPECT_FALSE(help.dialog.visible);
  EXPECT_EQ(GetUiState().SoulHelpOpen, 1);
  EXPECT_EQ(soul.width, 300 + GuiFrameWidth(help.dialog.sprite, 0) - 18);
  EXPECT_EQ(GetStageState().NpcShopStateBytes, (std::array<uint8_t, 2>{1, 1}));
  stage_.LocalPlayer = nullptr;
}

// Any window Esc closes ends the item-process window's shown mode, unless an item work runs:
// its cells and combo empty, the window hides, the last active mode alone ends and the
// display state is reset.
TEST_F(DialogCloseFeaturesTest, EscEndsTheShownItemProcessModeUnlessAWorkRuns) {
  // The caption list is a global shared with other tests, so it is copied here and put back at the
  // end.
  const std::vector<CaptionEntry> before = CaptionEntryList;
  // The first two entries are active and the third is not. The shown mode is the last active one,
  // so it is 500022 at index 1, neither the first match nor the last entry.
  CaptionEntryList = {CaptionEntry{500013, 1}, CaptionEntry{500022, 1}, CaptionEntry{500030, 0}};
  ClosableFeatureDialog service(kCaptionsDialogId);
  CGUISlot* cell = service.AddSlot(kCaptionsCell3);
  CGUIComboBox* combo = nullptr;
  ASSERT_TRUE(service.dialog.AddComboBox(kCaptionsCombo, 0, 0, 50, 15, nullptr, 0, 0, &combo));
  combo->AddItem(1, u"a", 0);
  GUIManager.dialogList.Add(&service.dialog);
  ItemServiceState& work = state_->Display().service;
  work.serviceBusy = 1;
  // While a work is busy the call returns false and changes nothing: the window stays visible and
  // the cell keeps its content.
  EXPECT_FALSE(GetGuiDispatchPort().CloseShownItemProcessMode());
  EXPECT_TRUE(service.dialog.visible);
  EXPECT_EQ(cell->ContentId, 8890065);
  work.serviceBusy = 0;
  // An odd value to be wiped by the reset. The check below compares with a freshly built
  // ItemServiceState, so it holds whatever the default is.
  work.serviceGlow = 7;
  EXPECT_TRUE(GetGuiDispatchPort().CloseShownItemProcessMode());
  EXPECT_FALSE(service.dialog.visible);
  EXPECT_EQ(cell->ContentId, -1);
  EXPECT_EQ(combo->GetItemCount(), 0);
  EXPECT_EQ(CaptionEntryList[0].active, 1) << "only the shown mode ends";
  EXPECT_EQ(CaptionEntryList[1].active, 0);
  EXPECT_EQ(work.serviceGlow, ItemServiceState{}.serviceGlow);
  // The earlier mode is still active after the close and would now count as the last active one,
  // so it is switched off by hand to reach the case with no mode at all, where the call returns
  // false.
  CaptionEntryList[0].active = 0;
  EXPECT_FALSE(GetGuiDispatchPort().CloseShownItemProcessMode()) << "no mode shown";
  CaptionEntryList = before;
}

}  // namespace
}  // namespace vaelmoor
