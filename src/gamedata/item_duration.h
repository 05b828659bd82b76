#pragma once

#include <cstdint>

namespace vaelmoor {

// The duration in seconds (f32) of a section-6 item. The item file names the field without its
// place; the first four-byte field after the name is read as it. False for an id section 6 does
// not hold.
bool FindSection6Duration(int32_t itemId, float* seconds);
// The same field of a section-14 item (the pet effects' buff duration).
bool FindSection14Duration(int32_t itemId, float* seconds);

}  // namespace vaelmoor
