/*
 * Builds a map move message in steps and sends it: an empty message, the target, then optionally
 * the pending warp argument and the fee. NpcWarpState carries the target and argument between
 * steps, and sending resets the target.
 */
#include "ui/events/map_move_request.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "net/login_state.h"
#include "net/wire_bytes.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/map_location_port.h"
#include "ui/events/case_helpers.h"
#include "ui/events/npc_warp_state.h"

namespace vaelmoor {

namespace {
constexpr int32_t kFeeRefused = 1100031;
}  // namespace

MapMove NewMapMove() {
  return BuildFieldMsg133(0, 0, 0, 0);
}

void WriteMapMoveTarget(MapMove& m, int16_t theme, int16_t stage, int16_t x, int16_t y) {
  m.SetTheme(static_cast<uint16_t>(theme))
      .SetStage(static_cast<uint16_t>(stage))
      .SetPositionX(static_cast<uint16_t>(x))
      .SetPositionY(static_cast<uint16_t>(y));
}

void TargetThroughPending(MapMove& m, int16_t theme, int16_t stage, int16_t x, int16_t y) {
  GetNpcWarpState().PendingMapMove = {theme, stage, x, y};
  WriteMapMoveTarget(m, theme, stage, x, y);
}

void UseWarpArgument(MapMove& m) {
  NpcWarpState& warp = GetNpcWarpState();
  m.SetWarpArgument(warp.PendingWarpArgument);
  // Zeroed once used, so the next move does not carry the same argument.
  warp.PendingWarpArgument = 0;
}

bool ChargeWarpFee(MapMove& m, uint32_t fee, bool freeOnTheme98) {
  // The early exits return true without setting a fee.
  if (AccountState.load() == 2) return true;
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (theme == 10 && stage == 38) return true;
  if (freeOnTheme98 && theme == 98 && stage == 1) return true;
  const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
  // Money equal to the fee is enough: 500 pays 500. Nothing is deducted here; the fee only goes
  // into the message.
  if (money >= static_cast<int64_t>(fee)) {
    m.SetFee(fee);
    return true;
  }
  ShowTextBox(kFeeRefused);
  return false;
}

void SendMapMove(const MapMove& m) {
  GetFieldServer().SendMapMove(m.data());
  // The pending target serves one move.
  GetNpcWarpState().PendingMapMove = {-1, -1, -1, -1};
}

void RequestNpcWarp(int16_t theme, int16_t stage, int16_t x, int16_t y) {
  MapMove m = NewMapMove();
  TargetThroughPending(m, theme, stage, x, y);
  SendMapMove(m);
}

}  // namespace vaelmoor
