/*
 * Hooks the trade into three tables: the dialog rows, the event cases, where one TradeCase object
 * serves each id in kIds, and the static cases. The case objects are function statics, so they
 * outlive this call for the tables that were given them.
 */
#include "ui/trade/trade_wiring.h"

#include <cstdint>

#include "ui/dialogs/game_dialog_table.h"
#include "ui/events/gui_event_table.h"
#include "ui/static/static_case_table.h"
#include "ui/trade/trade_case.h"
#include "ui/trade/trade_dialogs.h"
#include "ui/trade/trade_figures.h"
#include "ui/trade/trade_money_case.h"

namespace vaelmoor {

void InstallUiTrade() {
  AddWindowFolderDialogRows(TradeDialogRows());
  static TradeCase trade;
  for (uint32_t id : TradeCase::kIds) GetGuiEventTable().cases.Register(id, trade);
  static TradeFigures figures;
  figures.Register(GetStaticCaseTable());
  static TradeMoneyCase money;
  money.Register(GetStaticCaseTable());
}

}  // namespace vaelmoor
