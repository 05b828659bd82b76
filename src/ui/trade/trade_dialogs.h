#pragma once

#include <span>

#include "gui/gui_dialog.h"
#include "gui/shop_window_ids.h"
#include "ui/dialogs/game_dialog_table.h"

namespace vaelmoor {

// The trade's ids are named in gui/shop_window_ids.h (TradeControlId), since gui's drawing, the
// field's trade handlers, the own state, the stage's keys and ui's cells reach the trade too; the
// earlier folders find its dialog by id (FindDialog(kTradeDialogId)).

// The trade between two players: each side's name, money and offer grid, the ready, accept and
// cancel buttons, the trade's chat list and its input. Main thread.
struct TradeDialogs {
  CGUIDialog TradeDialog;  // kTradeDialogId
};

TradeDialogs& GetTradeDialogs();

void BuildTradeDialog();

// The trade's row of the dialog table, built right after the messenger's user information
// dialog's.
std::span<const FeatureDialogRow> TradeDialogRows();

}  // namespace vaelmoor
