/*
 * Connects the cash shop to the rest of the program at start-up: field messages to their handler
 * functions, gui events to case objects, the adapter to its port. Button ids and the pocket answer
 * go into the event table's cases, the limited-edition combo into its comboChanges, and the price
 * figures into the table of static cases. One case object serves all the ids it is registered for,
 * so state kept in it would be shared between those ids.
 */
#include "features/cash_shop/cash_shop_wiring.h"

#include "features/cash_shop/cash_gift_case.h"
#include "features/cash_shop/cash_purchase_case.h"
#include "features/cash_shop/cash_shop_adapter.h"
#include "features/cash_shop/cash_shop_messages.h"
#include "features/cash_shop/cash_shop_pocket_answer_case.h"
#include "features/cash_shop/cash_shop_purchase_figures.h"
#include "features/cash_shop/limited_edition_buttons_case.h"
#include "features/cash_shop/limited_edition_selection_case.h"
#include "features/features_install.h"
#include "field/field_message_registry.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "net/field_msg_header.h"
#include "platform/web_ctrl_window.h"
#include "ui/events/gui_event_table.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

namespace {

// The shop's replies, its balances and session data, and the catalogue tables.
void InstallCashShopMessages() {
  RegisterFieldFunction<&OnCashShopSessionData>(230);
  RegisterFieldFunction<&OnCashShopPurchaseResult>(232);
  RegisterFieldFunction<&OnCashShopGiftResult>(234);
  RegisterFieldFunction<&OnCashShopResult240>(240);
  RegisterFieldFunction<&OnCashShopBalanceA>(242);
  RegisterFieldFunction<&OnCashShopBalanceB>(243);
  RegisterFieldFunction<&OnCashShopResult245>(245);
  RegisterFieldFunction<&OnCashShopResult253>(253);
  RegisterFieldFunction<&OnCashShopResult255>(255);
  RegisterFieldFunction<&OnButtonAcknowledge>(303);
  // The handler template takes its message number as a parameter, so the number in the angle
  // brackets and the one in the parentheses must match. The run goes from 284 to 299 without 290.
  RegisterFieldFunction<&OnCashShopCatalogue<284>>(284);
  RegisterFieldFunction<&OnCashShopCatalogue<285>>(285);
  RegisterFieldFunction<&OnCashShopCatalogue<286>>(286);
  RegisterFieldFunction<&OnCashShopCatalogue<287>>(287);
  RegisterFieldFunction<&OnCashShopCatalogue<288>>(288);
  RegisterFieldFunction<&OnCashShopCatalogue<289>>(289);
  RegisterFieldFunction<&OnCashShopCatalogue<291>>(291);
  RegisterFieldFunction<&OnCashShopCatalogue<292>>(292);
  RegisterFieldFunction<&OnCashShopCatalogue<293>>(293);
  RegisterFieldFunction<&OnCashShopCatalogue<294>>(294);
  RegisterFieldFunction<&OnCashShopCatalogue<295>>(295);
  RegisterFieldFunction<&OnCashShopCatalogue<296>>(296);
  RegisterFieldFunction<&OnCashShopCatalogue<297>>(297);
  RegisterFieldFunction<&OnCashShopCatalogue<298>>(298);
  RegisterFieldFunction<&OnCashShopCatalogue<299>>(299);
}

}  // namespace

void InstallCashShop() {
  // The cash shop on its map.
  Install<CashShopAdapter>(&SetCashShopPort);
  InstallCashShopMessages();
  IdRegistry<GuiEventHandler>& cases = GetGuiEventTable().cases;
  // The case objects are function-local statics because events reach them long after this function
  // has returned; automatic objects would be gone by then.
  static CashPurchaseCase purchase;
  for (uint32_t id : CashPurchaseCase::kIds) cases.Register(id, purchase);
  static CashGiftCase gift;
  for (uint32_t id : CashGiftCase::kIds) cases.Register(id, gift);
  static CashShopPurchaseFigures figures;
  figures.Register(GetStaticCaseTable());
  static LimitedEditionSelectionCase limited_selection;
  // A combo's change has its own registry, apart from the button cases. The limited-edition code
  // raises this event itself after it moves the box.
  GetGuiEventTable().comboChanges.Register(LimitedEditionSelectionCase::kId, limited_selection);
  static LimitedEditionButtonsCase limited_buttons;
  for (uint32_t id : LimitedEditionButtonsCase::kIds) cases.Register(id, limited_buttons);
  static CashShopPocketAnswerCase pocket_answer;
  cases.Register(CashShopPocketAnswerCase::kId, pocket_answer);
  // A web window that saw a finished payment asks for the new cash balance (header only, 229).
  SetWebPaymentCompleteHandler([] {
    // The lambda captures nothing and looks the server up when it runs, so it holds no pointer
    // from start-up.
    const FieldMsg229 request = BuildFieldMsg229();
    GetFieldServer().SendPacket(request.data(), FieldMsg229::kSize);
  });
}

}  // namespace vaelmoor
