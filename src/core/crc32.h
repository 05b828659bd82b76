#pragma once

#include <cstdint>

namespace vaelmoor {

// Reflected IEEE CRC-32 (polynomial 0xEDB88320), one byte at a time from `initial`.
// Callers pass 0xFFFFFFFF and use the register as it comes out (no final inversion), so the
// result is the JAMCRC form. A length of 0 or less returns `initial` unchanged.
uint32_t Crc32Update(const uint8_t* bytes, int32_t length, uint32_t initial);

}  // namespace vaelmoor
