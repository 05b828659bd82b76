#pragma once

#include <cstdint>

namespace vaelmoor {

// The C library's rand()/srand() sequence of the original client, so game draws can be seeded
// and replayed: state = state * 214013 + 2531011, result (state >> 16) & 0x7FFF. One state for
// the whole process (initially 1); calls from several threads are serialised, never torn.
inline constexpr int32_t kCrtRandMax = 0x7FFF;

void CrtSrand(uint32_t seed);
int32_t CrtRand();  // 0 .. kCrtRandMax
// RandomUnitFloat: one draw as (rand() - 16383) / 16383, about -1.0 to +1.00006.
float RandomUnitFloat();

}  // namespace vaelmoor
