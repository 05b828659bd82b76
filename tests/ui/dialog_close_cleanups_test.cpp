// The shared close buttons' cleanups of the personal shop, the purchase windows, the auction
// windows and the exchange shops, and the pay-kind reset of every close.
#include "ui/events/dialog_close_cleanups.h"

#include <gtest/gtest.h>

#include "gui/caption_entry_list.h"
#include "gui/gui_check_box.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_state.h"
#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/own_trade.h"
#include "support/string_table_fixture.h"
#include "ui/dialogs/auction_dialogs.h"
#include "ui/dialogs/captions_dialog.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/personal_shop_dialogs.h"
#include "ui/events/cash_shop_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// Puts the game into a state, closes a window by its close button and checks what the close
// cleared, kept and sent. Close shows the dialog and clicks, the cleanup runs inside that click,
// and the checks read the shared stage, cash shop, item and own-character state, the messages from
// Sent() and the dialog's remaining controls. Some windows come from their real builders; others
// are bare dialogs given only an id, because the cleanup is picked by the dialog's id. Values are
// seeded away from their cleared state first, so a cleanup that did nothing shows up.
class DialogCloseCleanupsTest : public test::UiCaseTest {
 protected:
  // A fatal failure inside ConnectField only returns from that function; the macro carries it out
  // to SetUp, which then stops before marking the state loaded, and gtest skips the test body.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ConnectField());
    state_->loaded = 1;
  }
  // The stage state is reset before the base fixture takes down what it owns, so the next test
  // starts without this one's shop ids and cooldown.
  void TearDown() override {
    ResetStageState();
    test::UiCaseTest::TearDown();
  }
  // Showing the dialog first is what gives a later check of the visible flag its meaning: hidden
  // afterwards means the close did it. Id 1 is the usual close button; the auction windows pass
  // 70711 and the item service window 800016.
  static void Close(CGUIDialog& d, uint32_t id = 1) {
    d.SetVisible(1);
    Click(d.GetButton(id));
  }
  static CGUIDialog& Shop() { return GetPersonalShopDialogs().PersonalShopDialog; }

  test::StringTableFixture strings_{{1010186, 1040028}};
};

// The refusal has to come before any other effect: the window stays, the visited owner is still 9
// and no message goes out, only the red notice.
TEST_F(DialogCloseCleanupsTest, ThePersonalShopStaysOpenWhileItsCooldownRuns) {
  BuildPersonalShopDialog();
  GetStageState().PShopCooldown = 3;
  GetStageState().VisitedShopOwnerId = 9;
  Close(Shop());
  EXPECT_TRUE(Shop().visible);
  EXPECT_EQ(NewestNotice(), std::make_tuple(std::u16string(u"T1010186"), 255, 0, 0, 1600));
  EXPECT_EQ(GetStageState().VisitedShopOwnerId, 9);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(DialogCloseCleanupsTest, ClosingTheOwnOpenShopSendsItsCloseAndLeavesEveryShop) {
  BuildPersonalShopDialog();
  BuildPersonalShopBuyDialog();
  GetPersonalShopDialogs().PersonalShopBuyDialog.SetVisible(1);
  // An extra control that the cleanup must remove, while edit box 15007 from the builder must
  // survive with its text emptied.
  Shop().AddButton(15001, 10, 10, nullptr, 0, 0, nullptr);
  Shop().gameValues[0] = 1;
  GetStageState().OwnShopMode = 2;
  GetStageState().VisitedShopOwnerId = 9;
  GetStageState().VisitedShopNpcId = 4;
  // Visit state 3 goes back to 0 on this close; the next test starts from 2 and expects 2 to stay.
  GetStageState().ShopVisitState = 3;
  HeldItemRef = {1234567, 2, 3};
  Close(Shop());
  const auto sent = Sent();
  // The size is asserted, not just expected, because the next lines index three entries. Their
  // order is checked too: 209, then 215, then 435.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(Type(sent[0]), 209);
  EXPECT_EQ(Type(sent[1]), 215);
  EXPECT_EQ(Type(sent[2]), 435);
  EXPECT_FALSE(Shop().visible);
  EXPECT_FALSE(GetPersonalShopDialogs().PersonalShopBuyDialog.visible);
  EXPECT_EQ(Shop().GetButton(15001), nullptr) << "the shop's own controls go";
  EXPECT_EQ(Shop().GetIMEEditBox(15007)->buffer.text, u"");
  EXPECT_EQ(GetStageState().OwnShopMode, 0);
  EXPECT_EQ(GetStageState().VisitedShopOwnerId, -1);
  EXPECT_EQ(GetStageState().VisitedShopNpcId, -1);
  EXPECT_EQ(GetStageState().ShopVisitState, 0);
  EXPECT_EQ(HeldItemRef.itemId, -1);
}

// Same shop flag as in the test before, but OwnShopMode is not set, so two messages go out instead
// of three.
TEST_F(DialogCloseCleanupsTest, AStallThatTheWorldHoldsKeepsItsState) {
  BuildPersonalShopDialog();
  Shop().gameValues[0] = 1;
  GetStageState().ShopVisitState = 2;
  Close(Shop());
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u) << "no sale to close without the own shop";
  EXPECT_EQ(GetStageState().ShopVisitState, 2);
}

// The auction window is only a carrier here, since the check belongs to every close. Pocket four
// is index 3. With the item in cell 23 the override becomes 0; without it the close writes
// nothing, so the first close still shows -1. The 5 set before the last close tells "left alone"
// from "set to 0", and cell 24 lies just past the cells searched.
TEST_F(DialogCloseCleanupsTest, AnyCloseWithThePayKindItemInPocketFourSetsTheOverrideToZero) {
  BuildAuctionBuyDialog();
  CGUIDialog& buy = GetAuctionDialogs().AuctionBuyDialog;
  Close(buy, 70711);
  EXPECT_EQ(GetCashShopState().CashPayKindOverride, -1);
  state_->Pockets().pockets[3][23].itemId = 8980140;
  Close(buy, 70711);
  EXPECT_EQ(GetCashShopState().CashPayKindOverride, 0);
  GetCashShopState().CashPayKindOverride = 5;
  state_->Pockets().pockets[3][23].itemId = 0;
  state_->Pockets().pockets[3][24].itemId = 8980140;
  Close(buy, 70711);
  EXPECT_EQ(GetCashShopState().CashPayKindOverride, 5) << "only the pocket's usable cells count";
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
  for (const Row& r :
       {Row{&a.AuctionBuyDialog, 70696, 70710}, Row{&a.AuctionSellDialog, 70722, 70738},
        Row{&a.AuctionItemSearchDialog, 70777, 70782}}) {
    r.dialog->GetIMEEditBox(r.edit)->buffer.text = u"42";
    r.dialog->GetStatic(r.page)->SetTextNoResize(u"7");
    // Button 99 stands for a control added after the build. It must be gone after the close, while
    // the edit box and page text are still there, back at empty and "1".
    r.dialog->AddButton(99, 0, 0, nullptr, 0, 0, nullptr);
    Close(*r.dialog, 70711);
    EXPECT_FALSE(r.dialog->visible);
    EXPECT_EQ(r.dialog->GetIMEEditBox(r.edit)->buffer.text, u"") << r.dialog->id;
    EXPECT_EQ(std::u16string(r.dialog->GetStatic(r.page)->text), u"1") << r.dialog->id;
    EXPECT_EQ(r.dialog->GetButton(99), nullptr) << r.dialog->id;
  }
}

TEST_F(DialogCloseCleanupsTest, APurchaseWindowLosesItsRowsAndItsCheck) {
  BuildItemOperationCashBuyDialog();
  CGUIDialog& d = GetCashBuyDialogs().ItemOperationCashBuyDialog;
  d.GetListControl(70002)->AddRow(u"row", 0xFFFFFFFFu, 0, 1);
  // Both flags are switched on by hand so that the close has something to undo: it must uncheck
  // the box and hide it as well.
  CGUICheckBox* check = d.GetCheckBox(70003);
  check->SetCheck(1);
  check->visible = 1;
  Close(d);
  EXPECT_EQ(d.GetListControl(70002)->GetRowCount(), 0);
  EXPECT_FALSE(check->checked);
  EXPECT_FALSE(check->visible);
  EXPECT_FALSE(d.visible);
}

TEST_F(DialogCloseCleanupsTest, AnExchangeShopForgetsItsTradeState) {
  BuildJungsuExchangeDialog();
  BuildBloodSeedExchangeDialog();
  CGUIDialog& jungsu = GetExchangeShopDialogs().JungsuExchangeDialog;
  CGUIDialog& blood = GetExchangeShopDialogs().BloodSeedExchangeDialog;
  // Both buttons get a non-zero value, so 0 on the first and 7 on the second can only mean that
  // one shop was reset and the other skipped.
  jungsu.GetButton(70376)->userValue1 = 4319002;
  blood.GetButton(70346)->userValue1 = 7;
  Close(jungsu);
  Close(blood);
  EXPECT_EQ(jungsu.GetButton(70376)->userValue1, 0);
  EXPECT_EQ(blood.GetButton(70346)->userValue1, 7) << "not one of the shops whose state resets";
}

TEST_F(DialogCloseCleanupsTest, ClosingTheTradeCallsItOffAndDropsItsOffers) {
  CGUIDialog trade;
  trade.id = 25000;
  // The two buttons differ in the sixth argument: 1 for the close button, 0 for the one that must
  // vanish, as with the extra buttons 15001 and 99 above.
  trade.AddButton(1, 0, 0, nullptr, 0, 1, nullptr);
  trade.AddButton(25003, 0, 0, nullptr, 0, 0, nullptr);
  state_->Trade().tradeIndex = 4;
  Close(trade);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 150);
  EXPECT_EQ(sent[0].size(), 12u);
  EXPECT_EQ(state_->Trade().tradeIndex, -1);
  EXPECT_EQ(trade.GetButton(25003), nullptr);
  EXPECT_FALSE(trade.visible);
}

TEST_F(DialogCloseCleanupsTest, TheItemServiceWindowStaysWhileItsWorkRunsAndElseDropsItsModes) {
  CGUIDialog& service = CaptionsDialog();
  service.id = 800000;
  service.AddButton(800016, 0, 0, nullptr, 0, 1, nullptr);
  service.AddSlot(800003, 0, 0, 0, 34, 34, 1, nullptr);
  service.GetSlot(800003)->SetContent(1234567, 3, 4);
  BuildRecommendCashDialog();
  CGUIDialog& panel = GetCashBuyDialogs().RecommendCashDialog;
  panel.SetVisible(1);
  panel.GetSlot(800026)->SetContent(7654321, 1, 1);
  // Only the second entry starts active, so index 1 is the one to watch: still 1 after the refused
  // close, 0 after the one that goes through.
  CaptionEntryList = {{500010, 0}, {500022, 1}};
  state_->Display().service.serviceBusy = 1;
  Close(service, 800016);
  EXPECT_TRUE(service.visible);
  EXPECT_EQ(CaptionEntryList[1].active, 1);
  state_->Display().service.serviceBusy = 0;
  Close(service, 800016);
  EXPECT_FALSE(service.visible);
  EXPECT_EQ(CaptionEntryList[1].active, 0);
  EXPECT_EQ(service.GetSlot(800003)->ContentId, -1);
  EXPECT_FALSE(panel.visible);
  EXPECT_EQ(panel.GetSlot(800026)->ContentId, -1);
  // The entry list and the captions dialog are shared objects that outlive the test, so what was
  // added to them is taken out by hand.
  CaptionEntryList.clear();
  service.RemoveAllControls();
}

TEST_F(DialogCloseCleanupsTest, TheCharacterSkillAndStoreWindowsClearTheirOpenFlags) {
  MyStage stage;
  // The global points at a local object, so it must be set back to null before the test returns,
  // or later code would reach a destroyed stage.
  g_pMyStage = &stage;
  MyStageWindowsData& w = stage.WindowsData();
  w.CharacterWindowOpen = w.SkillWindowOpen = w.StoreWindowOpen = 1;
  CGUIDialog skill;
  skill.id = 12000;
  skill.AddButton(1, 0, 0, nullptr, 0, 1, nullptr);
  Close(skill);
  EXPECT_EQ(w.SkillWindowOpen, 0);
  EXPECT_EQ(w.CharacterWindowOpen, 1);
  EXPECT_EQ(w.StoreWindowOpen, 1);
  // One dialog plays three windows by changing its id: 12000 clears the skill flag, 10000 the
  // character flag and 24000 the store flag. The checks after the first close show that the other
  // two flags are not touched.
  skill.id = 10000;
  Close(skill);
  EXPECT_EQ(w.CharacterWindowOpen, 0);
  skill.id = 24000;
  Close(skill);
  EXPECT_EQ(w.StoreWindowOpen, 0);
  g_pMyStage = nullptr;
}

}  // namespace
}  // namespace vaelmoor
