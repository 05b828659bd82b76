#pragma once

#include <cstdint>

#include "gui/exchange_shop_ids.h"
#include "gui/gui_dialog.h"

namespace vaelmoor {

// The exchange shops' ids are named in gui/exchange_shop_ids.h (ExchangeShopControlId), since
// gui, the stage and the NPC buttons' scripts reach them too.

// The exchange shops an NPC opens: a heading, a two-column list of offers, a trade and an exit
// button, all of one shape. Main thread.
struct ExchangeShopDialogs {
  CGUIDialog BloodSeedExchangeDialog;       // kBloodSeedExchangeDialogId
  CGUIDialog HellExchangeDialog;            // kHellExchangeDialogId
  CGUIDialog JungsuExchangeDialog;          // kJungsuExchangeDialogId
  CGUIDialog ProtectExchangeDialog;         // kProtectExchangeDialogId
  CGUIDialog PvpPointExchangeDialog;        // kPvpPointExchangeDialogId
  CGUIDialog PvpPointExchangeSecondDialog;  // kPvpPointExchangeSecondDialogId
  CGUIDialog SeventhEventShopDialog;        // kSeventhEventShopDialogId
  CGUIDialog SeventhEventShopSecondDialog;  // kSeventhEventShopSecondDialogId
  CGUIDialog TradeShopDialog;               // kTradeShopDialogId
  CGUIDialog TradeShopSecondDialog;         // kTradeShopSecondDialogId
  CGUIDialog SuyohwaTradeDialog;            // kSuyohwaTradeDialogId
  // The exchange shop feature's two shops.
  CGUIDialog EventExchangeShopDialog;  // kEventExchangeShopDialogId
  CGUIDialog ExchangeShopDialog;       // kExchangeShopDialogId
};

ExchangeShopDialogs& GetExchangeShopDialogs();

// The ids of one shop's controls.
struct ExchangeShopIds {
  uint32_t dialog;
  uint32_t trade;
  uint32_t exit;
  uint32_t heading;
  uint32_t list;
};

// The shops' controls from the close button on (at closeX): the trade and exit buttons side by
// side at (tradeX, tradeY), the heading and the offers' list; then finishes the dialog. The event
// league's shops share it.
void AddExchangeShopControls(CGUIDialog& d, int32_t closeX, const ExchangeShopIds& ids,
                             jSprite* trade, jSprite* exit, int32_t tradeX, int32_t tradeY);

void BuildBloodSeedExchangeDialog();
void BuildHellExchangeDialog();
// Lets a window message through after its block.
void BuildJungsuExchangeDialog();
void BuildProtectExchangeDialog();
void BuildPvpPointExchangeDialog();
void BuildPvpPointExchangeSecondDialog();
void BuildSeventhEventShopDialog();
void BuildSeventhEventShopSecondDialog();
void BuildTradeShopDialog();
// Then the exchange shop feature's builder with 8 and with 12.
void BuildTradeShopSecondDialog();
void BuildSuyohwaTradeDialog();
// ExchangeShopDialog::BuildShop, the exchange shop feature's builder: kEventExchangeShopDialogId
// for 8, kExchangeShopDialogId for 9 to 12, nothing for other values.
void BuildShop(int32_t kind);

}  // namespace vaelmoor
