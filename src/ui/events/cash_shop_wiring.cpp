/*
 * Registers one handler object for each group of cash shop windows under all the ids that its
 * class lists.
 */
#include "ui/events/cash_shop_wiring.h"

#include "ui/events/cash_gift_case.h"
#include "ui/events/cash_purchase_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/option_check_windows_case.h"
#include "ui/events/premium_beauty_shop_case.h"

namespace vaelmoor {

void InstallCashShopCases() {
  IdRegistry<GuiEventHandler>& cases = GetGuiEventTable().cases;
  // Static, like the handlers below, so that the object is still there when an event arrives after
  // this function has returned.
  static CashPurchaseCase purchase;
  for (uint32_t id : CashPurchaseCase::kIds) cases.Register(id, purchase);
  static CashGiftCase gift;
  for (uint32_t id : CashGiftCase::kIds) cases.Register(id, gift);
  static OptionCheckWindowsCase optionChecks;
  for (uint32_t id : OptionCheckWindowsCase::kIds) cases.Register(id, optionChecks);
  static PremiumBeautyShopCase beauty;
  for (uint32_t id : PremiumBeautyShopCase::kIds) cases.Register(id, beauty);
}

}  // namespace vaelmoor
