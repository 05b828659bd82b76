#pragma once

#include <cstdint>
#include <span>

#include "gui/gui_dialog.h"
#include "gui/shop_window_ids.h"
#include "ui/dialogs/game_dialog_table.h"

namespace vaelmoor {

// The NPC shop's ids are named in gui/shop_window_ids.h (ShopControlId), since gui's goods list,
// the own state's fixed store and the stage's keys reach the shop too; its values are ShopState
// in gui/shop_state.h, whose earliest reader is the goods list's buy and sell gestures.

// The NPC shop's three dialogs: the shop with its category tabs, its buy-back list and the shop
// paid in PvP points. Main thread.
struct NpcShopDialogs {
  CGUIDialog NpcShopDialog;         // kNpcShopDialogId
  CGUIDialog ShopRepurchaseDialog;  // kShopRepurchaseDialogId
  CGUIDialog PvpPointShopDialog;    // kPvpPointShopDialogId
};

NpcShopDialogs& GetNpcShopDialogs();

void BuildNpcShopDialog();
// Lets a window message through after its block.
void BuildShopRepurchaseDialog();
void BuildPvpPointShopDialog();

// The shared sprite slots of the five category tabs of the NPC shop: one slot each, all loaded
// from the same file.
inline constexpr int32_t kShopTabFirstSlot = 287;

// The shop's rows of the dialog table, built right after the item storage's.
std::span<const FeatureDialogRow> NpcShopDialogRows();

}  // namespace vaelmoor
