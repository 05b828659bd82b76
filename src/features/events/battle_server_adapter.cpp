#include "features/events/battle_server_adapter.h"

#include "field/field_state.h"
#include "stage/stage_state.h"

namespace vaelmoor {

namespace {

constexpr int32_t kServerMoveReason = 9;
constexpr int32_t kTransferUpdates = 400;

}  // namespace

int32_t BattleServerAdapter::BattleServerState() {
  return static_cast<int32_t>(Duel.DuelTarget);
}

void BattleServerAdapter::BeginServerMove() {
  StageState& stage = GetStageState();
  stage.ConnectReason = kServerMoveReason;
  stage.TransferCountdown = kTransferUpdates;
  stage.TransferCountdownActive = 1;
  // Waits for: the messenger's effect object, whose active byte the move clears; the
  // messenger names no such object.
}

}  // namespace vaelmoor
