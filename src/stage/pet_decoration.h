#pragma once

#include <cstdint>

namespace vaelmoor {

// The decoration sprite a pet of pool A wears: (part, variant) of the decoration pack.
struct PetDecoration {
  int32_t part = 0;
  int32_t variant = 0;
};

// The decoration of `decorationId` (9220011..9229999; false for any other id): (9, 2) for the
// pet types 9210911 and 9210912, else the record's part number with variant 1 below level 6 or
// for kind byte 2, variant 2 otherwise.
bool ChoosePetDecoration(uint32_t decorationId, int32_t typeId, uint8_t level, uint8_t kindByte,
                         int32_t recordPart, PetDecoration& out);

}  // namespace vaelmoor
