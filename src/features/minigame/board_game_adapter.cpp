/*
 * Looks the games up afresh on every call and keeps no state of its own, so an answer holds just
 * for that moment; without a game the partner is -1.
 */
#include "features/minigame/board_game_adapter.h"

#include "features/minigame/omok_game.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "ui/dialogs/mini_game_dialogs.h"

namespace vaelmoor {

bool BoardGameAdapter::Exists() {
  return GetQWKeeperGame() != nullptr;
}

int32_t BoardGameAdapter::Partner() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr ? game->OpponentIndex : -1;
}

void BoardGameAdapter::EndWithPartnerGone() {
  OmokGame& omok = GetOmokGame();
  omok.CloseGame();
  // The omok game is closed by now whether or not its window or chat list is found.
  if (CGUIDialog* window = FindDialog(kOmokDialogId)) {
    if (auto* list = static_cast<CGUIListBox*>(window->GetControl(kOmokChatLines, kGuiListBox))) {
      if (list->GetItemCount() > 0) list->RemoveItem(0);
      list->UpdateRects();
    }
    window->Refresh();
  }
}

}  // namespace vaelmoor
