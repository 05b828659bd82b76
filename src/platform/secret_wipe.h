#pragma once

#include <cstddef>
#include <string>

namespace vaelmoor {

// Overwrites `bytes` bytes at `data` with zeros in a way the compiler may not drop, even when
// nothing reads them afterwards. For buffers that held a secret (a typed password and what was
// made from it). Any thread.
void WipeSecret(void* data, size_t bytes);

// Zeros the whole storage of the text, its unused capacity included, then empties it; the
// storage stays allocated, so text written into it later does not move.
void WipeSecret(std::u16string& text);
void WipeSecret(std::string& text);

}  // namespace vaelmoor
