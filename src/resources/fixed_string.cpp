/*
 * Fills, cuts and copies a fixed 160-unit UTF-16 string, and turns backslashes into slashes.
 * Assign and Append stop at the source's first NUL or at 159 units, which leaves room for the
 * final zero.
 */
#include "resources/fixed_string.h"

#include <algorithm>
#include <cstring>

namespace vaelmoor {

void jString::Clear() {
  std::fill(std::begin(text), std::end(text), u'\0');
}

// The list links next and prev are left out, so copying a node does not link it into the other's
// list.
void jString::CopyText(const jString& other) {
  std::memcpy(text, other.text, sizeof(text));
}

std::size_t jString::Length() const {
  std::size_t n = 0;
  while (n < kMaxLength && text[n] != 0) ++n;
  return n;
}

void jString::Assign(const char16_t* source) {
  Clear();
  if (source == nullptr) return;
  Assign(std::u16string_view(source));
}

void jString::Assign(std::u16string_view source) {
  Clear();
  // Stop at an embedded NUL as the C string copy would.
  const std::size_t end = std::min(source.find(u'\0'), source.size());
  // Without a NUL, find gives npos, the largest value, so the min above falls back to the size.
  const std::size_t n = std::min(end, kMaxLength);
  std::copy_n(source.data(), n, text);
}

void jString::Append(std::u16string_view source) {
  std::size_t length = Length();
  const std::size_t end = std::min(source.find(u'\0'), source.size());
  for (std::size_t i = 0; i < end && length < kMaxLength; ++i) text[length++] = source[i];
  text[length] = 0;
}

void jString::SetPath() {
  const std::u16string_view current = view();
  const std::size_t cut = current.find_last_of(u"/\\");
  if (cut == std::u16string_view::npos) return;
  // Needs its own copy: Assign clears text first, which would wipe a view into it.
  const std::u16string rest(current.substr(cut + 1));
  Assign(rest);
}

void NormalizeSlashes(char16_t* text) {
  if (text == nullptr) return;
  for (; *text != 0; ++text) {
    if (*text == u'\\') *text = u'/';
  }
}

void NormalizeSlashes(std::u16string& text) {
  std::replace(text.begin(), text.end(), u'\\', u'/');
}

}  // namespace vaelmoor
