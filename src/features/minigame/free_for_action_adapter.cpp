/*
 * Answers the free-for-action test with four plain reads, taken afresh on each call from the Yut
 * game, its board dialog, the field's event state and the stage's guild war phase.
 */
#include "features/minigame/free_for_action_adapter.h"

#include "features/minigame/yut/yut_game.h"
#include "field/field_state.h"
#include "stage/stage_state.h"
#include "ui/dialogs/event_league_dialogs.h"

namespace vaelmoor {

int32_t FreeForActionAdapter::YutGameState() {
  return GetYutGame().state;
}

bool FreeForActionAdapter::YutDialogShown() {
  return GetEventLeagueDialogs().YutNoriBoardDialog.visible != 0;
}

int32_t FreeForActionAdapter::WarListState() {
  return FieldEventState;
}

int32_t FreeForActionAdapter::SideWarState() {
  return GetStageState().GuildWarPhase;
}

}  // namespace vaelmoor
