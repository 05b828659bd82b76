#pragma once

#include <cstdio>

#include "../../ui/cash_shop_case_fixture.h"
#include "features/cash_shop/cash_shop_state.h"
#include "gui/gui_combo_box.h"
#include "platform/clock.h"
#include "stage/my_stage_limited_items.h"

namespace vaelmoor::test {

// The cash shop's windows with the shop's state cleared and the clock on 2026-03-15 18:00, with
// the stage's limited items emptied after each case; the stage's first limited item serves as
// the package of the limited-edition window.
class CashShopSaleTest : public CashShopCaseTest {
 protected:
  static CashShopState& Cash() { return GetCashShopState(); }
  void SetUp() override {
    CashShopCaseTest::SetUp();
    GetCashShopState() = CashShopState{};
    // The limited sales' ends are weighed against this day, not the machine's.
    LocalTime march{};
    march.year = 2026;
    march.month = 3;
    march.day = 15;
    march.hour = 18;
    SetTestClock(1000, march);
  }
  void TearDown() override {
    ClearTestClock();
    GetLimitedItemData() = LimitedItemData{};
    GetCashShopState() = CashShopState{};
    CashShopCaseTest::TearDown();
  }
  // The name check sent and answered yes, as the shop's answer 253 to it does.
  void ConfirmRecipient(const char16_t* name) {
    SetRecipient(name);
    Click(Dialogs().CashGiftDialog.GetButton(70112));
    GetCashShopState().shop.m_bReceiverChecked = 1;
  }
  // The stage's first limited item, chosen in the window's package box by ChoosePackage.
  static ItemSlotRecord& Package() { return GetLimitedItemData().LimitedItemSlots[0]; }
  static void ChoosePackage() {
    auto* box =
        dynamic_cast<CGUIComboBox*>(Dialogs().LimitedEditionDialog.GetControl(70142, kGuiComboBox));
    box->AddItemWithData(u"Package", static_cast<uint32_t>(Package().ItemId()));
    box->SetSelectedByIndex(box->GetItemCount() - 1);
  }
  static void EndSale(ItemSlotRecord& r, const char* end) {
    std::snprintf(r.endText.data(), r.endText.size(), "%s", end);
  }
};

}  // namespace vaelmoor::test
