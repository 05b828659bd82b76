#pragma once

#include <cstdint>

#include "objects/game_object.h"

namespace vaelmoor {

// A map object: scenery, animated decorations and short-lived stage objects such as lightning
// flashes. It can fade out and end itself, and grow or shrink its scale each tick. Drawn by the
// base Draw.
class jObject_Object : public jObject {
 public:
  jObject_Object();
  ~jObject_Object() override;

  bool ProcessInView(const Rect& view) override;
  bool ProcessInViewRect(int32_t left, int32_t top, int32_t right, int32_t bottom) override;
  bool Process() override;
  void Reset() override;

  void SetFading(uint8_t on) { fading = on; }

  float alpha = 255.0f;  // may start above 255 (flashes start at 550)
  uint8_t fading = 0;
  float fadeStep = 0.0f;  // added to alpha each tick while fading; negative fades out
  uint8_t zooming = 0;
  float zoomStep = 0.0f;     // added to the scale each tick while zooming
  uint16_t recordValue = 0;  // from the map object's type record
};

}  // namespace vaelmoor
