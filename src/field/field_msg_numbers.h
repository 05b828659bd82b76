#pragma once

#include <cstdint>

namespace vaelmoor {

// Positions and speeds that a field message or a relay datagram carries are checked once,
// where the message is decoded: a value that is not finite, lies beyond the current map (widened
// by the settings' margin) or beyond the speed limit refuses the whole message with one log line
// naming its id, so the objects, the map view and the stage only ever see finite values.

// The current map's grid in 32-pixel cells, set when it loads; 0 x 0 (no map yet) leaves only
// the absolute limit.
void SetFieldMapCells(int32_t columns, int32_t rows);

// True when (x, y) is a position on the current map.
bool PositionInMap(uint32_t id, double x, double y);
// True when a speed (horizontal or vertical, pixels a frame) is finite and within the limit.
bool SpeedInRange(uint32_t id, double speed);

}  // namespace vaelmoor
