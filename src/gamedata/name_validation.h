#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// Result codes: 0 empty, -4 a character not allowed, -1 a filter word or the reserved text
// (string-table text 100010), -2 longer than 12 bytes, -3 shorter than 4 bytes, 1 accepted.
int ValidateName(const char16_t* name, bool filterTest, bool lengthTest);
int ValidateName2(const char16_t* name, bool filterTest);
// The text that refuses a name by its result code (1022058 for a code not listed).
int32_t NameRefusalText(int result);
// -6 when the last byte is '?', -1 for a filter word (with the test), else 1; "" gives 1.
int ValidateTextA(const char* text, bool filterTest);

// Character rules per code page: 1 rejected, 0 or -1 accepted.
int NameCharRule949(uint8_t b0, uint8_t b1);
int NameCharRule950(uint8_t b0, uint8_t b1);
int NameCharRule932(uint8_t b0, uint8_t b1);
int NameCharRule936(uint8_t b0, uint8_t b1);
int NameCharRule874(uint8_t b0, uint8_t b1);
int NameCharRule1258(char16_t c);

}  // namespace vaelmoor
