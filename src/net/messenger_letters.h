#pragma once

#include <cstddef>

namespace vaelmoor {

// Copies the text up to its next comma into `out` (at most outUnits - 1 units and a terminator)
// and returns the place after that comma; with no comma left it copies the rest and returns
// null, as it does for a null or empty text. Any thread.
const char16_t* SplitAtComma(const char16_t* text, char16_t* out, size_t outUnits);

}  // namespace vaelmoor
