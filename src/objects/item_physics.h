#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;

// The fields both dropped-item classes keep for their fade, growth and lifetime.
struct ItemFadeFields {
  uint8_t& fading;
  uint8_t& growing;
  float& alphaStep;
  float& scaleStep;
  float& alpha;
  int32_t& lifetime;
};

// Which picker a flight looks for, and what its arrival does.
enum class ItemFlight {
  kA,  // pet or character; a missing pet and the arrival start the fade
  kB,  // pet or character; neither starts anything
  kC,  // character only; the fade starts at once
};

// Every fade the items start themselves.
void StartItemFade(const ItemFadeFields& f);
// Countdowns, lifetime, fade, growth and the frame step of one item frame; true when the fade
// freed the item in this frame.
bool StepItemFrame(jObject& item, const ItemFadeFields& f);
// Motions 0 (spinning in the air), 1 (lying) and 2 (flying to the picker) of a flight.
void RunPickupFlight(jObject& item, ItemFlight flight, int32_t petOwnerId, const ItemFadeFields& f);
// Landing, sliding along floor lines, rising and falling with gravity, over both floor layers.
void RunItemGroundPhysics(jObject& item);
// Back inside the world sideways; freed above the top or below the bottom.
void KeepItemInBounds(jObject& item);

}  // namespace vaelmoor
