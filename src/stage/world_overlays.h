#pragma once

#include <cstdint>

#include "world/project_file.h"

namespace vaelmoor {

// A portal label's alpha one frame on: up by 10 (to 255) while the player is near, else down
// by 10 (to 0).
uint8_t StepPortalLabelAlpha(uint8_t alpha, bool nearBy);
// The player's label point (px, py) lies near the portal (its centre x and bottom y).
bool PortalIsNear(int32_t px, int32_t py, const WarpRecord& portal);

// The guidance arrow towards a point (dx, dy) from the player: the rotating arrow (frames 0..7,
// turned towards the point) at `threshold` pixels or more on either axis, else the bobbing
// marker (frames 8..15).
struct RouteArrowPick {
  int32_t frame = 0;
  float angle = 0.0f;  // degrees
  bool rotated = false;
};
RouteArrowPick PickRouteArrow(double dx, double dy, double threshold, uint32_t tick);

}  // namespace vaelmoor
