#pragma once

#include <array>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The field message copies the own state keeps (624, 283, 720) and the two values of 731.
struct OwnMessageCopies {
  FieldMsg624 msg624;
  FieldMsg283 msg283;
  std::array<int32_t, 2> msg731Values{};
  FieldMsg720 msg720;
};

}  // namespace vaelmoor
