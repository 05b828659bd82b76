#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// 1 for 'A'..'Z', 2 for 'a'..'z', 0 for every other code.
int32_t ClassifyAsciiLetter(uint32_t code);

// Change the ASCII letters of the other case in place, up to the terminator; every other byte
// or unit (lead and trail bytes of multibyte characters included) stays as it is. A null text is
// left alone. The narrow forms return the length.
size_t AsciiToLower(char* text);
size_t AsciiToUpper(char* text);
void AsciiToLowerW(char16_t* text);
// Always 0.
int32_t AsciiToUpperW(char16_t* text);

}  // namespace vaelmoor
