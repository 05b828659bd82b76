#pragma once

#include <array>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The messenger war state and the last war list (message 304).
struct OwnWar {
  std::array<uint8_t, 2> warBytes{};
  uint32_t warState = 0;
  int32_t warValue = 0;
  char16_t warOwnName[20] = {};
  char16_t warOtherName[20] = {};
  int32_t warOtherId = 0;
  int32_t warRideValue = 0;
  FieldMsg304 msg304;
};

}  // namespace vaelmoor
