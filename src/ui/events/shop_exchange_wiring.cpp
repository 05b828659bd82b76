/*
 * Ties each control id of five window cases to the one object that handles it, through the shared
 * GUI event table.
 */
#include "ui/events/shop_exchange_wiring.h"

#include "ui/events/event_shop_case.h"
#include "ui/events/exchange_shop_case.h"
#include "ui/events/gui_event_table.h"
#include "ui/events/option_check_windows_case.h"
#include "ui/events/premium_beauty_shop_case.h"
#include "ui/events/shop_close_case.h"

namespace vaelmoor {

void InstallShopExchangeCases() {
  // The case objects are static so that they outlive this call and can still answer events later.
  // Calling again registers the same objects.
  static ExchangeShopCase exchange_shop;
  for (uint32_t id : ExchangeShopCase::kIds) GetGuiEventTable().cases.Register(id, exchange_shop);
  static EventShopCase event_shop;
  for (uint32_t id : EventShopCase::kIds) GetGuiEventTable().cases.Register(id, event_shop);
  static ShopCloseCase shop_close;
  // The ids come from the class's own kIds, so a new id there is registered without a change here.
  for (uint32_t id : ShopCloseCase::kIds) GetGuiEventTable().cases.Register(id, shop_close);
  static OptionCheckWindowsCase optionChecks;
  for (uint32_t id : OptionCheckWindowsCase::kIds)
    GetGuiEventTable().cases.Register(id, optionChecks);
  static PremiumBeautyShopCase beauty;
  for (uint32_t id : PremiumBeautyShopCase::kIds) GetGuiEventTable().cases.Register(id, beauty);
}

}  // namespace vaelmoor
