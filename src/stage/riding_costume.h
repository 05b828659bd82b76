#pragma once

#include <cstdint>

namespace vaelmoor {

// The costume that takes a rider's E5 while it rides the pet `petId`; 0 for a pet without one.
uint32_t RidingCostumeOf(uint32_t petId);

}  // namespace vaelmoor
