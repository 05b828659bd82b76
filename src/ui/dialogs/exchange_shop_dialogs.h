#pragma once

#include <cstdint>

#include "gui/gui_dialog.h"

namespace vaelmoor {

// The exchange shops an NPC opens: a heading, a two-column list of offers, a trade and an exit
// button, all of one shape. Main thread.
struct ExchangeShopDialogs {
  CGUIDialog BloodSeedExchangeDialog;       // 70344
  CGUIDialog HellExchangeDialog;            // 70366
  CGUIDialog JungsuExchangeDialog;          // 70373
  CGUIDialog ProtectExchangeDialog;         // 70415
  CGUIDialog PvpPointExchangeDialog;        // 70425
  CGUIDialog PvpPointExchangeSecondDialog;  // 71663
  CGUIDialog SeventhEventShopDialog;        // 71076
  CGUIDialog SeventhEventShopSecondDialog;  // 71063
  CGUIDialog TradeShopDialog;               // 71600
  CGUIDialog TradeShopSecondDialog;         // 71091
  CGUIDialog SuyohwaTradeDialog;            // 70378
  // The exchange shop feature's two shops.
  CGUIDialog EventExchangeShopDialog;  // 70420
  CGUIDialog ExchangeShopDialog;       // 70940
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
// The feature's builder: 70420 for 8, 70940 for 9 to 12, nothing for other values.
void BuildExchangeShop(int32_t kind);

}  // namespace vaelmoor
