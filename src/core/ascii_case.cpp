/*
 * Changes ASCII letter case in place through one template shared by narrow and UTF-16 text. The
 * classifier decides which units move, and a fixed distance between the cases moves them.
 */
#include "core/ascii_case.h"

#include <type_traits>

namespace vaelmoor {
namespace {

constexpr int32_t kUpper = 1;
constexpr int32_t kLower = 2;
constexpr uint32_t kCaseStep = 'a' - 'A';

// Moves each unit of case `from` to the other case; returns the count of units before the
// terminator.
template <typename Unit>
size_t ShiftCase(Unit* text, int32_t from, bool down) {
  if (text == nullptr) return 0;
  size_t n = 0;
  for (; text[n] != 0; ++n) {
    // The unsigned step stops a negative char from sign-extending: byte 0xC1 is classified as 193.
    // A letter then moves by 32, so 'A' (65) becomes 'a' (97).
    const uint32_t code = static_cast<std::make_unsigned_t<Unit>>(text[n]);
    if (ClassifyAsciiLetter(code) != from) continue;
    text[n] = static_cast<Unit>(down ? code + kCaseStep : code - kCaseStep);
  }
  return n;
}

}  // namespace

int32_t ClassifyAsciiLetter(uint32_t code) {
  if (code >= 'A' && code <= 'Z') return kUpper;
  if (code >= 'a' && code <= 'z') return kLower;
  return 0;
}

size_t AsciiToLower(char* text) {
  return ShiftCase(text, kUpper, true);
}

size_t AsciiToUpper(char* text) {
  return ShiftCase(text, kLower, false);
}

void AsciiToLowerW(char16_t* text) {
  ShiftCase(text, kUpper, true);
}

int32_t AsciiToUpperW(char16_t* text) {
  ShiftCase(text, kLower, false);
  return 0;
}

}  // namespace vaelmoor
