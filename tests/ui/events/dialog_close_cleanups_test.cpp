// The shared close buttons' cleanups of the personal shop, the purchase windows, the auction
// windows and the exchange shops, and the pay-kind reset of every close.
#include "ui/events/dialog_close_cleanups.h"
#include "field/field_state.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/chat_room_ids.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/personal_shop_ids.h"
#include "gui/system_message.h"
#include "gui/wedding_ids.h"
#include "scripting/npc_dialog_buttons.h"
#include "ui/dialogs/npc_quest_dialogs.h"

#include <gtest/gtest.h>

#include "gui/caption_entry_list.h"
#include "gui/character_window_ids.h"
#include "gui/gui_check_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/inventory_window_ids.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "support/cash_shop_port_fake.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/events/exchange_shop_state.h"
#include "ui/events/panic_state.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_look_preview.h"
#include "ui/inventory/item_process_window.h"
#include "ui/personal_shop/personal_shop_dialogs.h"
#include "ui/static/static_content_state.h"
#include "ui/storage/storage_dialogs.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Shows a window, clicks its close button and checks what the shared close handling leaves behind:
// visibility, reset state, removed controls and sent messages. The handling goes by dialog id, so
// many tests use a bare local dialog with an id and a few controls, while others build the real
// one. Windows that the handling must find for itself are put into GUIManager.dialogList and have
// to leave it before they are destroyed. The field is connected for every test, since some closes
// send messages.
class DialogCloseCleanupsTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    state_->loaded = 1;
  }
  void TearDown() override {
    // Tests write cooldowns, visited shops and reopen marks into the global stage state, which
    // must not reach the next test.
    ResetStageState();
    test::UiCaseTest::TearDown();
  }
  // Shows the dialog first, so a second call in the same test starts from an open window again.
  // The default id 1 is the usual close button; some windows have their own.
  static void Close(CGUIDialog& d, uint32_t id = 1) {
    d.SetVisible(1);
    Click(d.GetButton(id));
  }
  static CGUIDialog& Shop() { return GetPersonalShopDialogs().PersonalShopDialog; }

  test::StringTableFixture strings_{{1010186, 1040028, 1041090}};
};

TEST_F(DialogCloseCleanupsTest, ThePersonalShopStaysOpenWhileItsCooldownRuns) {
  BuildPersonalShopDialog();
  // Any of the usual cleanup would show here: with the cooldown running, the click brings only a
  // notice, and the visited owner and the connection stay untouched.
  GetStageState().PShopCooldown = 3;
  GetStageState().VisitedShopOwnerId = 9;
  Close(Shop());
  EXPECT_TRUE(Shop().visible);
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1010186"), 255, 0, 0, 1600));
  EXPECT_EQ(GetStageState().VisitedShopOwnerId, 9);
  EXPECT_TRUE(Sent().empty());
}

// A listed dialog for the length of a test.
struct ListedDialog {
  explicit ListedDialog(uint32_t id) {
    dialog.id = id;
    GUIManager.dialogList.Add(&dialog);
  }
  ~ListedDialog() {
    // A test may have emptied the list already. IndexOf then gives a negative index and there is
    // nothing to remove.
    if (const int32_t at = GUIManager.dialogList.IndexOf(&dialog); at >= 0)
      GUIManager.dialogList.Remove(at);
  }
  CGUIDialog dialog;
};

// The wedding's gift list asks before its close button hides it (the question's answer closes
// it and clears the gifts); with the received card open the close hides it at once.
TEST_F(DialogCloseCleanupsTest, TheWeddingGiftListAsksBeforeItClosesUnlessTheCardIsOpen) {
  ListedDialog list(kWeddingGiftListDialog);
  ListedDialog card(kWeddingReceivedCardDialog);
  list.dialog.AddButton(kWeddingGiftListClose, 0, 0, nullptr, 0, 1, nullptr);
  Close(list.dialog);
  EXPECT_EQ(list.dialog.visible, 1);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages().back().kind, 49256);
  EXPECT_EQ(RecentSystemMessages().back().text, u"T1041090");
  // Drops the first question, so the empty record at the end speaks for the second close alone.
  ClearRecentSystemMessages();
  card.dialog.SetVisible(1);
  Close(list.dialog);
  EXPECT_EQ(list.dialog.visible, 0);
  EXPECT_TRUE(RecentSystemMessages().empty());
}

TEST_F(DialogCloseCleanupsTest, ClosingTheOwnOpenShopSendsItsCloseAndLeavesEveryShop) {
  BuildPersonalShopDialog();
  BuildPersonalShopBuyDialog();
  GetPersonalShopDialogs().PersonalShopBuyDialog.SetVisible(1);
  Shop().AddButton(kPersonalShopSellStartButton, 10, 10, nullptr, 0, 0, nullptr);
  Shop().gameValues[0] = 1;
  // Together with the window's first game value this makes it the player's own open shop. The next
  // test leaves it out and sees two messages instead of three.
  PrivateShopState = 2;
  GetStageState().VisitedShopOwnerId = 9;
  GetStageState().VisitedShopNpcId = 4;
  state_->Trade().StallState = 3;
  HeldItemRef = {1234567, 2, 3};
  Close(Shop());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 3u);
  // The order is checked as well as the types: 209, then 215, then 435.
  EXPECT_EQ(Type(sent[0]), 209);
  EXPECT_EQ(Type(sent[1]), 215);
  EXPECT_EQ(Type(sent[2]), 435);
  EXPECT_FALSE(Shop().visible);
  EXPECT_FALSE(GetPersonalShopDialogs().PersonalShopBuyDialog.visible);
  EXPECT_EQ(Shop().GetButton(kPersonalShopSellStartButton), nullptr)
      << "the shop's own controls go";
  // Unlike the sell button, the title box outlives the close and loses only its text.
  EXPECT_EQ(Shop().GetIMEEditBox(kPersonalShopTitleEdit)->buffer.text, u"");
  EXPECT_EQ(PrivateShopState, 0);
  // Both visited ids return to -1, which means no shop, while the shop state itself returns to 0.
  EXPECT_EQ(GetStageState().VisitedShopOwnerId, -1);
  EXPECT_EQ(GetStageState().VisitedShopNpcId, -1);
  EXPECT_EQ(state_->Trade().StallState, 0u);
  // The unary plus makes a plain value of the field, so the macro does not bind a reference to the
  // member itself.
  EXPECT_EQ(+HeldItemRef.itemId, -1);
}

TEST_F(DialogCloseCleanupsTest, AStallThatTheWorldHoldsKeepsItsState) {
  BuildPersonalShopDialog();
  Shop().gameValues[0] = 1;
  // State 2 has to survive the close, whereas the 3 in the test before was set to 0.
  state_->Trade().StallState = 2;
  Close(Shop());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u) << "no sale to close without the own shop";
  EXPECT_EQ(state_->Trade().StallState, 2u);
}

TEST_F(DialogCloseCleanupsTest, AnyCloseWithThePayKindItemInPocketFourSetsTheOverrideToZero) {
  BuildAuctionBuyDialog();
  CGUIDialog& buy = GetAuctionDialogs().AuctionBuyDialog;
  // The fake starts with an override of -1. The first close, without the item, leaves it so, which
  // shows that the reset depends on the item.
  test::CashShopPortFake shop;
  Close(buy, kAuctionCloseButton);
  EXPECT_EQ(shop.pay_kind_override, -1);
  // Index 3 is the fourth pocket and 23 its last usable cell, so this checks the upper edge of the
  // search.
  state_->Pockets().pockets[3][23].itemId = 8980140;
  Close(buy, kAuctionCloseButton);
  EXPECT_EQ(shop.pay_kind_override, 0);
  // A value the close would never write itself. If cell 24 were searched too, the 5 would turn
  // into 0.
  shop.pay_kind_override = 5;
  state_->Pockets().pockets[3][23].itemId = 0;
  state_->Pockets().pockets[3][24].itemId = 8980140;
  Close(buy, kAuctionCloseButton);
  EXPECT_EQ(shop.pay_kind_override, 5) << "only the pocket's usable cells count";
}

TEST_F(DialogCloseCleanupsTest, TheAuctionWindowsResetTheirFieldsAndPageCounts) {
  BuildAuctionBuyDialog();
  BuildAuctionSellDialog();
  BuildAuctionItemSearchDialog();
  AuctionDialogs& a = GetAuctionDialogs();
  struct Row {
    CGUIDialog* dialog;
    uint32_t edit;
    uint32_t page;
  };
  // Each window brings one edit box and its page text, so the same steps can run over all three.
  for (const Row& r :
       {Row{&a.AuctionBuyDialog, kAuctionBuyMaxLevelEdit, kAuctionBuyPage},
        Row{&a.AuctionSellDialog, kAuctionSellPriceEdit, kAuctionSellPage},
        Row{&a.AuctionItemSearchDialog, kAuctionSearchMinPriceEdit, kAuctionSearchPage}}) {
    r.dialog->GetIMEEditBox(r.edit)->buffer.text = u"42";
    r.dialog->GetStatic(r.page)->SetTextNoResize(u"7");
    // Button 99 is added with 0 as its last flag, where the close buttons added in these tests
    // have 1. It must be gone afterwards, while the edit box and the page text stay and are only
    // reset.
    r.dialog->AddButton(99, 0, 0, nullptr, 0, 0, nullptr);
    Close(*r.dialog, kAuctionCloseButton);
    EXPECT_FALSE(r.dialog->visible);
    EXPECT_EQ(r.dialog->GetIMEEditBox(r.edit)->buffer.text, u"") << r.dialog->id;
    // The page text goes back to 1, the first page, and not to blank like the edit box.
    EXPECT_EQ(std::u16string(r.dialog->GetStatic(r.page)->text), u"1") << r.dialog->id;
    EXPECT_EQ(r.dialog->GetButton(99), nullptr) << r.dialog->id;
  }
}

TEST_F(DialogCloseCleanupsTest, APurchaseWindowLosesItsRowsAndItsCheck) {
  BuildItemOperationCashBuyDialog();
  CGUIDialog& d = GetCashBuyDialogs().ItemOperationCashBuyDialog;
  d.GetListControl(kCashBuyChoiceList)->AddRow(u"row", 0xFFFFFFFFu, 0, 1);
  CGUICheckBox* check = d.GetCheckBox(kCashBuyCheck);
  // The box is both ticked and shown beforehand, because the close has to undo the two separately.
  check->SetCheck(1);
  check->visible = 1;
  Close(d);
  EXPECT_EQ(d.GetListControl(kCashBuyChoiceList)->GetRowCount(), 0);
  EXPECT_FALSE(check->checked);
  EXPECT_FALSE(check->visible);
  EXPECT_FALSE(d.visible);
}

TEST_F(DialogCloseCleanupsTest, AnExchangeShopForgetsItsTradeState) {
  BuildJungsuExchangeDialog();
  BuildBloodSeedExchangeDialog();
  CGUIDialog& jungsu = GetExchangeShopDialogs().JungsuExchangeDialog;
  CGUIDialog& blood = GetExchangeShopDialogs().BloodSeedExchangeDialog;
  // Both trade buttons get a nonzero value, so the test can tell the shop that resets from the one
  // that keeps its value.
  jungsu.GetButton(kJungsuExchangeTradeButton)->userValue1 = 4319002;
  blood.GetButton(kBloodSeedExchangeTradeButton)->userValue1 = 7;
  Close(jungsu);
  Close(blood);
  EXPECT_EQ(jungsu.GetButton(kJungsuExchangeTradeButton)->userValue1, 0);
  EXPECT_EQ(blood.GetButton(kBloodSeedExchangeTradeButton)->userValue1, 7)
      << "not one of the shops whose state resets";
}

TEST_F(DialogCloseCleanupsTest, ClosingTheTradeCallsItOffAndDropsItsOffers) {
  CGUIDialog trade;
  trade.id = kTradeDialogId;
  trade.AddButton(1, 0, 0, nullptr, 0, 1, nullptr);
  trade.AddButton(kTradeOwnMoney, 0, 0, nullptr, 0, 0, nullptr);
  // A trade is running under index 4. The close sets it to -1, the value for no trade.
  state_->Trade().tradeIndex = 4;
  Close(trade);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 150);
  // Twelve bytes is a message without fields, as the fields start at byte 12 in the others.
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(state_->Trade().tradeIndex, -1);
  EXPECT_EQ(trade.GetButton(kTradeOwnMoney), nullptr);
  EXPECT_FALSE(trade.visible);
}

TEST_F(DialogCloseCleanupsTest, TheItemServiceWindowStaysWhileItsWorkRunsAndElseDropsItsModes) {
  // This dialog is shared: the next test adds the same close button to it again, so the controls
  // are removed at the end.
  CGUIDialog& service = CaptionsDialog();
  service.id = kCaptionsDialogId;
  service.AddButton(kCaptionsCloseButton, 0, 0, nullptr, 0, 1, nullptr);
  service.AddSlot(kCaptionsCell3, 0, 0, 0, 34, 34, 1, nullptr);
  service.GetSlot(kCaptionsCell3)->SetContent(1234567, 3, 4);
  BuildRecommendCashDialog();
  CGUIDialog& panel = GetCashBuyDialogs().RecommendCashDialog;
  panel.SetVisible(1);
  panel.GetSlot(kRecommendCashSecondCell)->SetContent(7654321, 1, 1);
  // Each entry pairs an id with its active flag. The second entry is the mode in force, and the
  // close has to switch it off.
  CaptionEntryList = {{500010, 0}, {500022, 1}};
  Inventory().UsedItemSlotPocket = 3;
  Inventory().UsedItemSlotIndex = 9;
  // While the service is busy the close is refused outright, so the active entry keeps its 1 as
  // well. The same click goes through once the flag is 0.
  state_->Display().service.serviceBusy = 1;
  Close(service, kCaptionsCloseButton);
  EXPECT_TRUE(service.visible);
  EXPECT_EQ(CaptionEntryList[1].active, 1);
  state_->Display().service.serviceBusy = 0;
  state_->Display().service.serviceMode = 12;
  Close(service, kCaptionsCloseButton);
  EXPECT_FALSE(service.visible);
  EXPECT_EQ(CaptionEntryList[1].active, 0);
  EXPECT_EQ(service.GetSlot(kCaptionsCell3)->ContentId, -1);
  EXPECT_FALSE(panel.visible);
  // The recommendation panel is a window of its own, yet it closes with this one and its cell is
  // emptied to -1.
  EXPECT_EQ(panel.GetSlot(kRecommendCashSecondCell)->ContentId, -1);
  // The window's own item is forgot and the service display starts over.
  EXPECT_EQ(Inventory().UsedItemSlotPocket, -1);
  EXPECT_EQ(Inventory().UsedItemSlotIndex, -1);
  EXPECT_EQ(state_->Display().service.serviceMode, 0);
  CaptionEntryList.clear();
  service.RemoveAllControls();
}

// Closing the window in the look-change mode puts the own look back on the bag's figure and
// forgets the preview; in the box-opening mode its effect sprite goes.
TEST_F(DialogCloseCleanupsTest, TheItemServiceWindowsCloseUndoesItsModesLookAndEffect) {
  CGUIDialog& service = CaptionsDialog();
  service.id = kCaptionsDialogId;
  service.AddButton(kCaptionsCloseButton, 0, 0, nullptr, 0, 1, nullptr);
  auto& avatars = GetStaticContentState().avatars;
  avatars.PreviewAvatar = std::make_unique<jObject_Player>();
  jObject_Player& figure = *avatars.PreviewAvatar;
  // The own look takes its hair layer from this word. It is set before OwnLookIds() is called, so
  // the later return to 8610001 can be told from the tried 8650000.
  GetCaptionsState().ItemRecord48.words[5] = 8610001;
  PlayerEquipIds tried = OwnLookIds();
  tried.hat = 8650000;
  ApplyPlayerEquipLook(&figure, tried);
  // Makes sure the preview really changed the figure. Without this, the check after the close
  // could pass on a figure that never wore the tried item.
  ASSERT_EQ(figure.Layer(jObject_Player::kHairLayer).value, 8650000u);
  GetLookPreviewState().count = 3;
  GetLookPreviewState().picked = 8650000;
  // The active entry picks the cleanup: 500040 brings the own look back, and 500015 further down
  // drops the effect sprite.
  CaptionEntryList = {{500010, 0}, {500040, 1}};
  Close(service, kCaptionsCloseButton);
  EXPECT_FALSE(service.visible);
  EXPECT_EQ(figure.Layer(jObject_Player::kHairLayer).value, 8610001u) << "the own look again";
  EXPECT_EQ(GetLookPreviewState().count, 0);
  EXPECT_EQ(GetLookPreviewState().picked, 0u);
  // The avatar lives in shared state, so it is released before the second part and does not reach
  // other tests.
  avatars.PreviewAvatar.reset();

  GetCaptionsState().OpenEffectSprite = std::make_unique<jSprite>();
  CaptionEntryList = {{500015, 1}};
  Close(service, kCaptionsCloseButton);
  EXPECT_EQ(GetCaptionsState().OpenEffectSprite, nullptr);
  EXPECT_EQ(CaptionEntryList[0].active, 0);
  CaptionEntryList.clear();
  service.RemoveAllControls();
}

TEST_F(DialogCloseCleanupsTest, TheCharacterSkillAndStoreWindowsClearTheirOpenFlags) {
  MyStage stage;
  g_pMyStage = &stage;
  MyStageWindowsData& w = stage.WindowsData();
  // All three flags start at 1, so each close can be seen to clear its own and leave the rest.
  w.CharacterWindowOpen = w.SkillWindowOpen = w.StoreWindowOpen = 1;
  CGUIDialog skill;
  skill.id = kSkillDialogId;
  skill.AddButton(1, 0, 0, nullptr, 0, 1, nullptr);
  Close(skill);
  EXPECT_EQ(w.SkillWindowOpen, 0);
  EXPECT_EQ(w.CharacterWindowOpen, 1);
  EXPECT_EQ(w.StoreWindowOpen, 1);
  // The same dialog is used again under another id. The id alone decides which flag is cleared.
  skill.id = kCharacterDialogId;
  Close(skill);
  EXPECT_EQ(w.CharacterWindowOpen, 0);
  skill.id = kStorageDialogId;
  Close(skill);
  EXPECT_EQ(w.StoreWindowOpen, 0);
  // The stage is a local of this test, so the global pointer is cleared before it goes out of
  // scope.
  g_pMyStage = nullptr;
}

// A dialog with its close button 1, shown.
struct ClosableDialog {
  explicit ClosableDialog(uint32_t dialogId) {
    dialog.id = dialogId;
    dialog.AddButton(1, 0, 0, nullptr, 0, 1, nullptr);
    dialog.SetVisible(1);
  }
  CGUIDialog dialog;
};

TEST_F(DialogCloseCleanupsTest, ClosingTheChatRoomForgetsItsLinesAndTheRoomFlag) {
  MyStage stage;
  g_pMyStage = &stage;
  stage.Chat().ChatRoomFlag = 1;
  ClosableDialog room(kChatRoomDialogId);
  CGUIListBox* lines = nullptr;
  // The list box itself has to outlive the close, since its pointer is read again afterwards. Only
  // its lines go.
  room.dialog.AddListBox(kChatRoomLines, 0, 0, 100, 100, nullptr, 0, 0, &lines);
  lines->AddItem(u"line", 0xFFFFFFFF, 0);
  Close(room.dialog);
  EXPECT_FALSE(room.dialog.visible);
  EXPECT_EQ(lines->GetItemCount(), 0);
  EXPECT_EQ(stage.Chat().ChatRoomFlag, 0);
  g_pMyStage = nullptr;
}

TEST_F(DialogCloseCleanupsTest, ClosingThePanicNameEntryEmptiesItAndResetsTheTargets) {
  ClosableDialog entry(kPanicMessageDialogId);
  CGUIIMEEditBox* edit = nullptr;
  entry.dialog.AddIMEEditBox(kPanicMessageEdit, u"", 56, 200, 0, 0, 200, 20, 1, &edit);
  edit->buffer.text = u"raid";
  GetPanicState().PanicTargetCount = 3;
  // Index 2 is the last of the three counted targets. Comparing the whole array with a fresh one
  // shows that the entries are reset and not just the count.
  GetPanicState().PanicTargets[2] = 77;
  Close(entry.dialog);
  EXPECT_EQ(edit->buffer.text, u"");
  EXPECT_EQ(GetPanicState().PanicTargetCount, 0);
  EXPECT_EQ(GetPanicState().PanicTargets, PanicState::FreshPanicTargets());
  EXPECT_FALSE(entry.dialog.visible);
}

TEST_F(DialogCloseCleanupsTest, ClosingTheRecycleWindowEmptiesItsSlotsTextAndRows) {
  ClosableDialog recycle(kRecycleDialogId);
  // Only the two ends of the cell range are filled, which shows that the clearing reaches both the
  // first and the last cell.
  for (uint32_t id : {kRecycleFirstCell, kRecycleLastCell}) {
    CGUISlot* slot = nullptr;
    recycle.dialog.AddSlot(id, 0, 0, 0, 34, 34, 1, &slot);
    slot->SetContentExFlag(8890065, 3, 4, 9, 1);
  }
  CGUIStatic* text = nullptr;
  recycle.dialog.AddStatic(kRecycleItemName, 0, 0, nullptr, 0, 1, &text);
  text->SetTextNoResize(u"12");
  recycle.dialog.AddButton(99, 0, 0, nullptr, 0, 0, nullptr);
  Close(recycle.dialog);
  for (uint32_t id : {kRecycleFirstCell, kRecycleLastCell}) {
    const CGUISlot* slot = recycle.dialog.GetSlot(id);
    EXPECT_EQ(slot->ContentId, -1) << id;
    // The mark is separate from the content, so an emptied slot could still be marked. The close
    // has to clear both.
    EXPECT_EQ(slot->Marked, 0) << id;
  }
  EXPECT_EQ(std::u16string(text->text), u"");
  EXPECT_EQ(recycle.dialog.GetButton(99), nullptr);
  EXPECT_FALSE(recycle.dialog.visible);
}

TEST_F(DialogCloseCleanupsTest, TheNpcDialogHidesItsQuestCompleteButtonAndTheGiftLosesItsText) {
  ClosableDialog npc(kNpcDialogId);
  CGUIButton* complete = nullptr;
  npc.dialog.AddButton(kNpcSayCompleteButton, 0, 0, nullptr, 0, 1, &complete);
  complete->visible = 1;
  // The gift window need not be open: its message goes with any close.
  CGUIDialog gift;
  gift.id = 70100;
  CGUIIMEEditBox* message = nullptr;
  gift.AddIMEEditBox(70120, u"", 100, 200, 0, 0, 200, 20, 1, &message);
  message->buffer.text = u"for you";
  // Close is called on the NPC window, so the gift window can be reached only through the
  // manager's list.
  GUIManager.dialogList.Add(&gift);
  Close(npc.dialog);
  EXPECT_EQ(complete->visible, 0);
  EXPECT_EQ(message->buffer.text, u"");
  GUIManager.dialogList.RemoveAll();
}

// Closes the shop twice. With the count entry open, the first close hides the entry, the
// repurchase window and the shop, and clears the goods and the selection, but ends before the
// reopen mark and the pay-kind reset. The second close finds the entry hidden and runs to its end.
TEST_F(DialogCloseCleanupsTest, TheNpcShopClosesItsCountEntryAloneFirstThenItself) {
  test::CashShopPortFake cash;
  ClosableDialog shop(kNpcShopDialogId);
  CGUIListBoxMCol* goods = nullptr;
  shop.dialog.AddListBoxMCol(kShopGoodsList, 0, 0, 100, 20, 5, &goods);
  goods->AddItemValue(8890065, 3);
  CGUIDialog repurchase;
  repurchase.id = kShopRepurchaseDialogId;
  repurchase.SetVisible(1);
  CGUIDialog entry;
  entry.id = kCountBoxDialogId;
  entry.SetVisible(1);
  GUIManager.dialogList.Add(&shop.dialog);
  GUIManager.dialogList.Add(&repurchase);
  GUIManager.dialogList.Add(&entry);
  GetExchangeShopState().McolSelectionRef = {4, 1, 1};
  // The pay-kind item lies in the fourth pocket, so a close that runs to its end sets the override
  // to 0. That makes the -1 after the first close proof that it stopped early.
  state_->Pockets().pockets[3][0].itemId = 8980140;
  Close(shop.dialog);
  EXPECT_FALSE(entry.visible);
  EXPECT_FALSE(repurchase.visible);
  EXPECT_FALSE(shop.dialog.visible);
  EXPECT_EQ(goods->ItemPairRows.GetSize(), 0);
  EXPECT_EQ(GetExchangeShopState().McolSelectionRef.index, 0);
  EXPECT_EQ(GetStageState().NpcShopReopen, 0) << "the close ended with the entry";
  EXPECT_EQ(cash.pay_kind_override, -1);

  // Set only before the second close, which has to clear both bytes and then leave the reopen mark
  // at 1.
  GetStageState().NpcShopStateBytes = {1, 2};
  Close(shop.dialog);
  EXPECT_FALSE(shop.dialog.visible);
  EXPECT_EQ(GetStageState().NpcShopStateBytes, (std::array<uint8_t, 2>{0, 0}));
  EXPECT_EQ(GetStageState().NpcShopReopen, 1);
  EXPECT_EQ(cash.pay_kind_override, 0);
  GUIManager.dialogList.RemoveAll();
}

// The storage view that message 974 opened in the store ends with the store's close; the store's
// money and cells then read the own storage again.
TEST_F(DialogCloseCleanupsTest, ClosingTheStoreEndsTheStorageView) {
  BuildStorageDialog();
  // This flag is what says the storage view is open in the store. The close has to clear it along
  // with hiding the window.
  ServerTexts.gmDiagnosticsOpen = 1;
  Close(GetStorageDialogs().StorageDialog);
  EXPECT_FALSE(GetStorageDialogs().StorageDialog.visible);
  EXPECT_EQ(ServerTexts.gmDiagnosticsOpen, 0);
  // The server texts are global, so they go back to their defaults for the next test.
  ServerTexts = ServerTextState{};
  GUIManager.dialogList.RemoveAll();
}

}  // namespace
}  // namespace vaelmoor
