/*
 * Passes the yut board's port calls straight to the one YutGame and keeps no copy, so a state set
 * here is read back from the game itself; the background frame alone belongs to the dialogs.
 */
#include "features/minigame/yut/yut_game_adapter.h"

#include "features/minigame/yut/yut_game.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/event_league_dialogs.h"

namespace vaelmoor {

int32_t YutGameAdapter::State() {
  return GetYutGame().state;
}

void YutGameAdapter::SetState(int32_t state) {
  GetYutGame().state = state;
}

int32_t YutGameAdapter::SecondState() {
  return GetYutGame().result;
}

void YutGameAdapter::SetStarted() {
  // The board's own background.
  GetEventLeagueDialogs().YutNoriBoardDialog.frameIndex = 1;
}

void YutGameAdapter::Init() {
  GetYutGame().LoadSprites();
}

void YutGameAdapter::Begin(int32_t flag) {
  GetYutGame().Open(flag);
}

}  // namespace vaelmoor
