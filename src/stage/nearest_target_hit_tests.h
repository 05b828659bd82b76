#pragma once

#include <cstdint>
#include <utility>

namespace vaelmoor {

class jObject_MyPlayer;

// One hit of the nearest-target tests: the object id and its distance from the caster.
using TargetHit = std::pair<int32_t, float>;

// Up to six monsters in the box ahead of the caster, written nearest first into its target
// list with target kind 2; 1 when one was found, else 0 (the list is left as it was). Reads the
// stage's local player and guild through the one stage. Main thread.
uint8_t HitTestNearestMonsters(jObject_MyPlayer* caster, int32_t range, int32_t unused,
                               int32_t yLow, int32_t yHigh);

// Whether (tx, ty) lies strictly inside the box ahead of a caster at (cx, cy) facing `facing`
// (1 right, 255 left; any other value has no box).
bool InNearestTargetBox(uint8_t facing, double cx, double cy, double tx, double ty, int32_t range,
                        int32_t yLow, int32_t yHigh);

}  // namespace vaelmoor
