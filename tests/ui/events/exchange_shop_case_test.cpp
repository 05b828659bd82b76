// The exchange shops' buttons: the shops that buy at once, the three that ask first, their
// confirm buttons in the box and their close buttons.
#include "ui/events/exchange_shop_case.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/exchange_shop_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "net/wire_bytes.h"
#include "support/string_table_fixture.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/exchange_shop_state.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

// A dialog in the manager's list for the lifetime of the holder.
struct ListedDialog {
  // The list keeps the address of the member dialog, so a holder must stay where it was built
  // until its destructor takes that address out again. The buttons are added without an out
  // pointer and are looked up later by id through Button.
  ListedDialog(uint32_t dialogId, std::initializer_list<uint32_t> buttons) {
    dialog.id = dialogId;
    for (uint32_t b : buttons) dialog.AddButton(b, 0, 0, nullptr, 0, 0, nullptr);
    dialog.SetVisible(1);
    GUIManager.dialogList.Add(&dialog);
  }
  // Walks from the end down, so that removing an entry does not shift the ones still to be
  // compared. The list must not keep the address once the holder's scope ends.
  ~ListedDialog() {
    for (int32_t i = GUIManager.dialogList.GetSize() - 1; i >= 0; --i)
      if (GUIManager.dialogList.GetAt(i) == &dialog) GUIManager.dialogList.Remove(i);
  }
  CGUIButton* Button(uint32_t id) { return dialog.GetButton(id); }
  CGUIDialog dialog;
};

// Works with two kinds of shop: ListedDialog holders that a test owns, and the shared dialogs of
// GetExchangeShopDialogs() filled by OfferingShop. The shared ones outlive a test, so they are
// remembered in shops_ for the teardown.
class ExchangeShopCaseTest : public test::UiCaseTest {
 protected:
  void TearDown() override {
    for (CGUIDialog* d : shops_) {
      // The list that OfferingShop added would otherwise still be in the shared dialog when a
      // later test uses it.
      d->RemoveAllControls();
      d->visible = 0;
    }
    test::UiCaseTest::TearDown();
  }
  // A shown shop whose list offers one item for 5 tokens, chosen.
  CGUIDialog& OfferingShop(CGUIDialog& d, uint32_t listId) {
    shops_.push_back(&d);
    CGUIListBoxMCol* list = nullptr;
    d.AddListBoxMCol(listId, 0, 0, 304, 42, 6, &list);
    list->AddItemValue(8000001, 5);
    // The choice is written straight into the list's fields, row 0 and cell 0, so no click on the
    // list is needed before the purchase.
    list->selected = 0;
    list->selectedCell = 0;
    d.visible = 1;
    return d;
  }

  std::vector<CGUIDialog*> shops_;
  test::StringTableFixture strings_{{1042041, 1074345, 1073093, 1064034}};
};

TEST_F(ExchangeShopCaseTest, AnImmediateBuyButtonBuysFromItsOwnShopAndKeepsItOpen) {
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  ListedDialog shop(70800, {70798});
  CGUIListBoxMCol* list = nullptr;
  shop.dialog.AddListBoxMCol(70801, 0, 0, 304, 42, 6, &list);
  list->AddItemValue(8000001, 0);
  list->selected = 0;
  list->selectedCell = 0;
  // The value set on the button is what the message must carry at byte 12, so this ties the
  // request to the clicked button and not just to the chosen row.
  shop.Button(70798)->userValue1 = 4300129;
  Click(shop.Button(70798));
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Type(sent[0]), 376);
  EXPECT_EQ(GetLe32(sent[0].data() + 12), 4300129u);
  EXPECT_EQ(shop.dialog.visible, 1);
}

TEST_F(ExchangeShopCaseTest, AConfirmingShopsBuyButtonOnlyAsksWithItsBoxKind) {
  // A row pairs a shop with its own buy button and the kind of box expected. The question text is
  // the same for all three, so the kind is what tells the boxes apart.
  const struct {
    uint32_t dialog;
    uint32_t button;
    int32_t kind;
  } kRows[] = {{kBloodSeedExchangeDialogId, kBloodSeedExchangeTradeButton,
                kBloodSeedExchangeConfirmQuestion},
               {kHellExchangeDialogId, kHellExchangeTradeButton, kHellExchangeConfirmQuestion},
               {kSuyohwaTradeDialogId, kSuyohwaTradeTradeButton, kSuyohwaTradeConfirmQuestion}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.button);
    // Drops the box of the previous row; the count of exactly one below would fail on the second
    // row otherwise.
    ClearRecentSystemMessages();
    ListedDialog shop(row.dialog, {row.button});
    Click(shop.Button(row.button));
    const auto boxes = RecentSystemMessages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, StringText(1042041));
    EXPECT_EQ(boxes[0].kind, row.kind);
    EXPECT_EQ(MainNoticeLines.count, 0) << "nothing is bought yet";
    EXPECT_EQ(shop.dialog.visible, 1);
  }
}

TEST_F(ExchangeShopCaseTest, TheBoxsConfirmBuysThenHidesTheBoxButNotTheShop) {
  // Each shop's purchase runs: without tokens it ends in the shop's own notice.
  CGUIDialog& blood =
      OfferingShop(GetExchangeShopDialogs().BloodSeedExchangeDialog, kBloodSeedExchangeList);
  CGUIDialog& hell = OfferingShop(GetExchangeShopDialogs().HellExchangeDialog, kHellExchangeList);
  // One box carries both confirm buttons while both shops are shown, so the id of the clicked
  // button must select the purchase. The two different notices show which one ran.
  ListedDialog box(kSystemMessageDialogId, {kBloodSeedExchangeConfirmYes, kHellExchangeConfirmYes});
  Click(box.Button(kBloodSeedExchangeConfirmYes));
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1074345));
  EXPECT_EQ(box.dialog.visible, 0);
  EXPECT_EQ(blood.visible, 1);

  // The first click hid the box. It is shown again so that the second click has something to hide.
  box.dialog.SetVisible(1);
  Click(box.Button(kHellExchangeConfirmYes));
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1073093));
  EXPECT_EQ(box.dialog.visible, 0);
  EXPECT_EQ(hell.visible, 1);
}

TEST_F(ExchangeShopCaseTest, TheTradeConfirmBuysAndAlwaysForgetsThePendingEntry) {
  ListedDialog box(kSystemMessageDialogId, {kSuyohwaTradeConfirmYes});
  OfferingShop(GetExchangeShopDialogs().SuyohwaTradeDialog, kSuyohwaTradeList);
  // Any value other than -1 serves here, since the check is that the confirm puts -1 back even
  // though the purchase ended in a notice.
  GetExchangeShopState().TradePendingEntry = 7;
  Click(box.Button(kSuyohwaTradeConfirmYes));
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1064034));
  EXPECT_EQ(GetExchangeShopState().TradePendingEntry, -1);
  EXPECT_EQ(box.dialog.visible, 0);

  // Without a control the purchase still runs, and the entry is still reset.
  MainNoticeLines = CNoticeLines{};
  // The notice lines were emptied just before, so the text found below must come from this second
  // run, and 3 makes the second reset visible.
  GetExchangeShopState().TradePendingEntry = 3;
  OnGUIEvent(kGuiEventClicked, kSuyohwaTradeConfirmYes, nullptr);
  EXPECT_EQ(std::get<0>(NewestNotice()), StringText(1064034));
  EXPECT_EQ(GetExchangeShopState().TradePendingEntry, -1);
}

TEST_F(ExchangeShopCaseTest, ClosingAConfirmingShopForgetsTheListSelectionAndHidesIt) {
  for (const auto& [dialog, close] :
       {std::pair{kBloodSeedExchangeDialogId, kBloodSeedExchangeExitButton},
        {kHellExchangeDialogId, kHellExchangeExitButton},
        {kSuyohwaTradeDialogId, kSuyohwaTradeExitButton}}) {
    SCOPED_TRACE(close);
    ListedDialog shop(dialog, {close});
    // All three parts start nonzero, so a reset that misses one of them is caught.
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
  ListedDialog shop(kBloodSeedExchangeDialogId, {kBloodSeedExchangeExitButton});
  ListedDialog entry(kCountBoxDialogId, {kCountBoxOkButton});
  // The pointer rests on a button of the count entry, so closing that entry must also clear it; it
  // would otherwise keep naming a control of a hidden dialog.
  GUIHoverControl = entry.Button(kCountBoxOkButton);
  Click(shop.Button(kBloodSeedExchangeExitButton));
  EXPECT_EQ(entry.dialog.visible, 0);
  EXPECT_EQ(shop.dialog.visible, 1);
  EXPECT_EQ(GUIHoverControl, nullptr);

  // With the entry gone, the same button now reaches the shop itself.
  Click(shop.Button(kBloodSeedExchangeExitButton));
  EXPECT_EQ(shop.dialog.visible, 0);
}

}  // namespace
}  // namespace vaelmoor
