#include "features/cash_shop/cash_shop_wiring.h"

#include "features/cash_shop/cash_gift_box_adapter.h"
#include "features/cash_shop/cash_shop_adapter.h"
#include "features/cash_shop/cash_shop_pocket_answer_case.h"
#include "features/cash_shop/cash_shop_tooltip_source.h"
#include "features/cash_shop/limited_edition_adapter.h"
#include "features/cash_shop/limited_edition_buttons_case.h"
#include "features/cash_shop/limited_edition_selection_case.h"
#include "features/features_install.h"
#include "field/field_server.h"
#include "net/field_msg_header.h"
#include "platform/web_ctrl_window.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

void InstallCashShop() {
  // The cash shop on its map.
  Install<CashShopAdapter>(&SetFieldCashShopPort);
  Install<CashShopBalancesAdapter>(&SetCashShopBalancesPort);
  Install<CashGiftBoxAdapter>(&SetCashGiftBoxPort);
  Install<CashItemBuyAdapter>(&SetCashItemBuyPort);
  Install<CashShopCategoryAdapter>(&SetCashShopCategoryPort);
  Install<CashShopStateAdapter>(&SetCashShopPort);
  Install<CashShopPreviewAdapter>(&SetCashShopPreviewPort);
  Install<RelayoutCashShopAdapter>(&SetRelayoutCashShopPort);
  Install<StageFrameCashShopAdapter>(&SetStageFrameCashShopPort);
  Install<LimitedEditionAdapter>(&SetLimitedEditionPort);
  InstallTooltipCashShop();
  static LimitedEditionSelectionCase limited_selection;
  GetGuiEventTable().comboChanges.Register(LimitedEditionSelectionCase::kId, limited_selection);
  static LimitedEditionButtonsCase limited_buttons;
  for (uint32_t id : LimitedEditionButtonsCase::kIds)
    GetGuiEventTable().cases.Register(id, limited_buttons);
  static CashShopPocketAnswerCase pocket_answer;
  GetGuiEventTable().cases.Register(CashShopPocketAnswerCase::kId, pocket_answer);
  // A web window that saw a finished payment asks for the new cash balance (header only, 229).
  SetWebPaymentCompleteHandler([] {
    uint8_t request[12] = {};
    WriteFieldMsgHeader(request, 229, 12, 0);
    GetFieldServer().SendPacket(request, 12);
  });
}

}  // namespace vaelmoor
