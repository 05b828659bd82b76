/*
 * Holds the mini-games port; until one is set, callers are told that no board game exists.
 */
#include "stage/stage_games_port.h"

namespace vaelmoor {
namespace {

NullStageGamesPort g_null;
StageGamesPort* g_port = &g_null;

}  // namespace

void SetStageGamesPort(StageGamesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageGamesPort& GetStageGamesPort() {
  return *g_port;
}

}  // namespace vaelmoor
