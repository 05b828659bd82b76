#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The NPC warps' map-move request (field message 133, 28 bytes, built by BuildFieldMsg133):
// target theme, stage, x and y, fee and warp argument by name (the argument 1 unless a warp
// argument is used). Main thread.
using MapMove = FieldMsg133;

// A request with the current send serial and the argument 1.
MapMove NewMapMove();
// The target alone, or through the pending move, whose four values become the target.
void WriteMapMoveTarget(MapMove& m, int16_t theme, int16_t stage, int16_t x, int16_t y);
void TargetThroughPending(MapMove& m, int16_t theme, int16_t stage, int16_t x, int16_t y);
// The pending warp argument in place of 1; it is used up.
void UseWarpArgument(MapMove& m);
// The fee rules in order; true when the request may go, with the fee written when charged.
// Access class 2 and theme 10 stage 38 travel free, and theme 98 stage 1 when `freeOnTheme98`;
// money short of the fee shows text 1100031.
bool ChargeWarpFee(MapMove& m, uint32_t fee, bool freeOnTheme98);
// The checked sender, which leaves no pending move behind.
void SendMapMove(const MapMove& m);
// RequestNpcWarp: a request for the target through the pending move, sent checked.
void RequestNpcWarp(int16_t theme, int16_t stage, int16_t x, int16_t y);

}  // namespace vaelmoor
