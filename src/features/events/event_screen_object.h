#pragma once

#include <cstdint>
#include <memory>

#include "objects/game_object.h"

namespace vaelmoor {

// A screen object of an event display: motion 0, frame 0, in use and shown at (x, y); `armed`
// is its second flag (the event's own use: armed logo, active icon).
std::unique_ptr<jObject> MakeEventObject(jSprite* sprite, jMotionSet* motions, int32_t x, int32_t y,
                                         uint8_t armed = 1);

}  // namespace vaelmoor
