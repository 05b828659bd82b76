#pragma once

#include <cstdint>

namespace vaelmoor {

class MyStage;

// A firework item lit on the field (message 113, after the own state has seen it): a volley of
// rockets from the launch point, staggered in time, and for some items a burst on the character.
// Main thread.
class FireworkItems {
 public:
  // MyStage::OnFireworkItem, 28 bytes: +12 character id, +16 i16 x, +18 i16 y, +20 item id. Only
  // a section-6 item of kind 17 with a known variant does anything; nothing without the scene's
  // map view.
  static void OnFireworkItem(MyStage& stage, const uint8_t* record);
};

}  // namespace vaelmoor
