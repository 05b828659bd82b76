#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vaelmoor {

// The engine's fixed-capacity wide string: 160 UTF-16 code units, at most 159 characters,
// copied by value; longer texts are cut. next/prev are only used by list nodes.
class jString {
 public:
  static constexpr std::size_t kCapacity = 160;
  static constexpr std::size_t kMaxLength = kCapacity - 1;

  jString() { Clear(); }
  ~jString() { Clear(); }
  jString(const jString& other) { CopyText(other); }
  jString& operator=(const jString& other) {
    if (this != &other) CopyText(other);
    return *this;
  }

  void Clear();
  // A null text leaves the string empty.
  void Assign(const char16_t* text);
  void Assign(std::u16string_view text);
  // Copies the text as it stands (nothing in it is interpreted as a format).
  void FormatInto(std::u16string_view text) { Assign(text); }
  void FormatInto2(std::u16string_view text) { Assign(text); }
  void Append(std::u16string_view text);
  // Keeps only the part after the last '/' or '\'.
  void SetPath();

  const char16_t* c_str() const { return text; }
  std::u16string_view view() const { return std::u16string_view(text, Length()); }
  std::size_t Length() const;
  bool Empty() const { return text[0] == 0; }

  char16_t text[kCapacity];
  jString* next = nullptr;
  jString* prev = nullptr;

 private:
  void CopyText(const jString& other);
};

// Replaces every '\' with '/'.
void NormalizeSlashes(char16_t* text);
void NormalizeSlashes(std::u16string& text);

}  // namespace vaelmoor
