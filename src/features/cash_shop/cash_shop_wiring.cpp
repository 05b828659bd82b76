#include "features/cash_shop/cash_shop_wiring.h"

#include "features/cash_shop/cash_gift_case.h"
#include "features/cash_shop/cash_purchase_case.h"
#include "features/cash_shop/cash_shop_adapter.h"
#include "features/cash_shop/cash_shop_pocket_answer_case.h"
#include "features/cash_shop/cash_shop_purchase_figures.h"
#include "features/cash_shop/limited_edition_buttons_case.h"
#include "features/cash_shop/limited_edition_selection_case.h"
#include "features/features_install.h"
#include "field/field_server.h"
#include "net/field_msg_header.h"
#include "platform/web_ctrl_window.h"
#include "ui/events/gui_event_table.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

void InstallCashShop() {
  // The cash shop on its map.
  Install<CashShopAdapter>(&SetCashShopPort);
  IdRegistry<GuiEventHandler>& cases = GetGuiEventTable().cases;
  static CashPurchaseCase purchase;
  for (uint32_t id : CashPurchaseCase::kIds) cases.Register(id, purchase);
  static CashGiftCase gift;
  for (uint32_t id : CashGiftCase::kIds) cases.Register(id, gift);
  static CashShopPurchaseFigures figures;
  figures.Register(GetStaticCaseTable());
  static LimitedEditionSelectionCase limited_selection;
  GetGuiEventTable().comboChanges.Register(LimitedEditionSelectionCase::kId, limited_selection);
  static LimitedEditionButtonsCase limited_buttons;
  for (uint32_t id : LimitedEditionButtonsCase::kIds) cases.Register(id, limited_buttons);
  static CashShopPocketAnswerCase pocket_answer;
  cases.Register(CashShopPocketAnswerCase::kId, pocket_answer);
  // A web window that saw a finished payment asks for the new cash balance (header only, 229).
  SetWebPaymentCompleteHandler([] {
    uint8_t request[12] = {};
    WriteFieldMsgHeader(request, 229, 12, 0);
    GetFieldServer().SendPacket(request, 12);
  });
}

}  // namespace vaelmoor
