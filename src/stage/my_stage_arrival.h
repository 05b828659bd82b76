#pragma once

#include <cstdint>

namespace vaelmoor {

// The arrival display of a map change.
struct MyStageArrival {
  // The arrival display of a map change (read by the update and the draw): its countdown and
  // switch, the first-arrival byte, and the key flag the keyboard handling sets.
  int32_t ArrivalCountdown = 0;
  int32_t ArrivalDisplaySwitch = 0;
  uint8_t FirstArrival = 0;
  uint8_t StageKeyFlag = 0;
  uint8_t ArrivalDisplayRequest = 0;
  // The bonus map's notice was shown on this arrival; its companion byte.
  uint8_t BonusShown = 0;
  uint8_t BonusSecond = 0;
};

}  // namespace vaelmoor
