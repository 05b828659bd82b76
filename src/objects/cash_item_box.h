#pragma once

#include <array>
#include <cstdint>

#include "objects/interface_item_object.h"

namespace vaelmoor {

class jObject;

// The stage's cash item delivery: a courier flies in and drops a box that glows, counts down five
// seconds and then opens the cash item window when clicked. Its per-frame update belongs to the
// stage's field handlers; this record keeps the members and starts the delivery over. Main thread.
class CashItemBox {
 public:
  static constexpr int32_t kListEntries = 30;
  static constexpr int32_t kWaiting = -1;

  // Plays the whole delivery again (the state stays -1 while the first one has not begun).
  void RestartDelivery();
  // Makes the box wait another five seconds before it can be clicked.
  void RestartOpenWait();

  jObject* courier = nullptr;  // not owned; null when there is none
  jObject_ItemInterface box;
  int32_t state = kWaiting;  // -1 waiting, 0..3 the flight and the drop, 4 glow, 5 countdown
  int32_t waitCount = 0;     // updates spent in state -1
  int32_t landCount = 0;     // state 2 waits until it reaches 80
  int32_t countdown = 0;     // 0..200 updates of state 5
  uint8_t clickable = 0;
  int32_t dropX = 0;
  int32_t dropY = 0;
  float glowAlpha = 0.0f;
  int32_t glowCount = 0;
  uint8_t glowOn = 0;
  int32_t pulseAlpha = 0;
  uint8_t started = 0;
  // The floor-check byte of the courier and the airborne byte of the box, which the objects
  // themselves do not keep.
  uint8_t courierFloorCheck = 0;
  uint8_t boxAirborne = 0;
  // The cash shop's item list (field message 460) and its filled entries; restarts keep both.
  std::array<int32_t, kListEntries> items{};
  int32_t itemCount = 0;
};

}  // namespace vaelmoor
