// The exchange shops' buttons: the shops that buy at once, the three that ask first, their
// confirm buttons in the box and their close buttons.
#include "ui/events/exchange_shop_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "support/recording_exchange_shop_buy_port.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/events/exchange_shop_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// A dialog in the manager's list for the lifetime of the holder.
struct ListedDialog {
  // The manager's list gets the address of the member dialog, so the holder has to stay where it
  // was built until it is destroyed.
  ListedDialog(uint32_t dialogId, std::initializer_list<uint32_t> buttons) {
    dialog.id = dialogId;
    for (uint32_t b : buttons) dialog.AddButton(b, 0, 0, nullptr, 0, 0, nullptr);
    dialog.SetVisible(1);
    GUIManager.dialogList.Add(&dialog);
  }
  // Runs before the dialog member is destroyed, so the manager is not left with a pointer to a
  // dead dialog.
  ~ListedDialog() {
    // Walking down from the end keeps the indices still to be visited valid after a Remove.
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &dialog) GUIManager.dialogList.Remove(i);
  }
  CGUIButton* Button(uint32_t id) { return dialog.GetButton(id); }
  CGUIDialog dialog;
};

class ExchangeShopCaseTest : public test::UiCaseTest {
 protected:
  // Logs each purchase as the handler's name, with the pending entry added for the trade buy, as
  // in "OnTradeDialogBuy 7".
  test::RecordingExchangeShopBuyPort port_;
  test::StringTableFixture strings_{{1042041}};
};

TEST_F(ExchangeShopCaseTest, EachImmediateBuyButtonRunsItsShopsPurchaseOnceAndKeepsTheShopOpen) {
  const struct {
    uint32_t dialog;
    uint32_t button;
    const char* handler;
  } kRows[] = {{70373, 70376, "OnJungsuExchangeBuy"}, {70415, 70418, "OnProtectShopBuy"},
               {70420, 70423, "OnEventShopBuy"},      {70425, 70428, "OnPvpPointShopBuy"},
               {70800, 70798, "OnExchangeListBuy"},   {70919, 70922, "OnPvpPointShopBuy2"},
               {70940, 70943, "OnFeatureShopBuy"},    {71063, 71066, "OnEventShopBuy2"}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.button);
    ListedDialog shop(row.dialog, {row.button});
    // The port outlives the rows, so without this the comparison with a single name would fail
    // from the second row on.
    port_.calls.clear();
    Click(shop.Button(row.button));
    EXPECT_EQ(port_.calls, std::vector<std::string>{row.handler});
    EXPECT_EQ(shop.dialog.visible, 1);
    // No box may appear: these shops buy without a question.
    EXPECT_TRUE(RecentSystemMessages().empty());
  }
}

TEST_F(ExchangeShopCaseTest, AConfirmingShopsBuyButtonOnlyAsksWithItsBoxKind) {
  const struct {
    uint32_t dialog;
    uint32_t button;
    // In each row the kind is three above the buy button, and the confirm button clicked in the
    // later tests is one above the kind: 70346, 70349, 70350.
    int32_t kind;
  } kRows[] = {{70344, 70346, 70349}, {70366, 70368, 70371}, {70378, 70380, 70383}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.button);
    ClearRecentSystemMessages();
    ListedDialog shop(row.dialog, {row.button});
    Click(shop.Button(row.button));
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, StringText(1042041));
    EXPECT_EQ(boxes[0].kind, row.kind);
    // Asking must not buy yet; the purchase waits for the confirm button in the box.
    EXPECT_TRUE(port_.calls.empty());
    EXPECT_EQ(shop.dialog.visible, 1);
  }
}

TEST_F(ExchangeShopCaseTest, TheBoxsConfirmBuysThenHidesTheBoxButNotTheShop) {
  // The shop is listed beside the box to show that the confirm hides only the dialog it sits in.
  ListedDialog shop(70344, {70346});
  ListedDialog box(31000, {70350, 70372});
  Click(box.Button(70350));
  EXPECT_EQ(port_.calls, std::vector<std::string>{"OnBloodSeedExchangeBuy"});
  EXPECT_EQ(box.dialog.visible, 0);
  EXPECT_EQ(shop.dialog.visible, 1);

  // The first confirm hid the box, so it is shown again to make the hidden state below a result of
  // the second click.
  box.dialog.SetVisible(1);
  port_.calls.clear();
  Click(box.Button(70372));
  EXPECT_EQ(port_.calls, std::vector<std::string>{"OnHellExchangeBuy"});
  EXPECT_EQ(box.dialog.visible, 0);
}

TEST_F(ExchangeShopCaseTest, TheTradeConfirmPassesThePendingEntryAndAlwaysForgetsIt) {
  ListedDialog box(31000, {70384});
  // Set by hand, as no shop click comes before the confirm. The 7 has to reach the port before the
  // reset, since a reset done first would log -1.
  GetExchangeShopState().TradePendingEntry = 7;
  Click(box.Button(70384));
  EXPECT_EQ(port_.calls, std::vector<std::string>{"OnTradeDialogBuy 7"});
  EXPECT_EQ(GetExchangeShopState().TradePendingEntry, -1);
  EXPECT_EQ(box.dialog.visible, 0);

  // Without a control the purchase still runs with the entry, and the entry is still reset.
  port_.calls.clear();
  GetExchangeShopState().TradePendingEntry = 3;
  // Click works on a button, so the event is raised directly to pass a null control.
  OnGUIEvent(kGuiEventClicked, 70384, nullptr);
  EXPECT_EQ(port_.calls, std::vector<std::string>{"OnTradeDialogBuy 3"});
  EXPECT_EQ(GetExchangeShopState().TradePendingEntry, -1);
}

TEST_F(ExchangeShopCaseTest, ClosingAConfirmingShopForgetsTheListSelectionAndHidesIt) {
  for (const auto& [dialog, close] :
       {std::pair{70344u, 70347u}, {70366u, 70369u}, {70378u, 70381u}}) {
    SCOPED_TRACE(close);
    ListedDialog shop(dialog, {close});
    // Three values other than 0, so each zero below must come from the close.
    GetExchangeShopState().McolSelectionRef = {5, 1, 2};
    Click(shop.Button(close));
    EXPECT_EQ(shop.dialog.visible, 0);
    const McolSelection& ref = GetExchangeShopState().McolSelectionRef;
    EXPECT_EQ(ref.index, 0);
    EXPECT_EQ(ref.first, 0);
    EXPECT_EQ(ref.second, 0);
  }
}

TEST_F(ExchangeShopCaseTest, ClosingWhileTheCountEntryIsOpenClosesOnlyTheEntryFirst) {
  ListedDialog shop(70344, {70347});
  ListedDialog entry(33000, {33003});
  // The hover sits on a button of the entry. Closing the entry has to clear it, or the hover would
  // stay on a control of a hidden dialog.
  GUIHoverControl = entry.Button(33003);
  Click(shop.Button(70347));
  EXPECT_EQ(entry.dialog.visible, 0);
  EXPECT_EQ(shop.dialog.visible, 1);
  EXPECT_EQ(GUIHoverControl, nullptr);

  // With the entry gone the same button now closes the shop, so a user needs two clicks in all.
  Click(shop.Button(70347));
  EXPECT_EQ(shop.dialog.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
