#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "resources/font.h"
#include "resources/text_codec.h"

namespace vaelmoor {

// Whether a colour tag opens at t[i]: "{0x" or "{EN", and "{FF" too with `withFF`.
template <typename Char>
bool OpensColourTag(std::basic_string_view<Char> t, std::size_t i, bool withFF) {
  if (t[i] != Char('{') || i + 2 >= t.size()) return false;
  const Char a = t[i + 1], b = t[i + 2];
  return (a == Char('0') && b == Char('x')) || (a == Char('E') && b == Char('N')) ||
         (withFF && a == Char('F') && b == Char('F'));
}

// Whether a "}" after `previous` ends a tag even where none was seen to open.
template <typename Char>
bool EndsColourTagAfter(Char previous) {
  return previous == Char('F') || previous == Char('D') || previous == Char('4') ||
         previous == Char('0') || previous == Char('8');
}

// The width CTextRenderer::MeasureTextA gives a multibyte text, kept while bytes are added at
// the end: a wrap that measures its line after each character then walks each byte about once,
// not the whole line again. Only the last two bytes are walked again per answer: how a byte is
// read (a tag's start, a double-byte character) can still change with the bytes after it.
class TextPrefixWidth {
 public:
  // Where a walk over a text stands: the next byte, inside a tag or not, the width so far.
  struct State {
    std::size_t pos = 0;
    bool inTag = false;
    int32_t width = 0;
  };

  explicit TextPrefixWidth(jFont* font) : font_(font) {}

  void Clear();
  void Append(std::string_view bytes);
  void Append(char byte) { Append(std::string_view(&byte, 1)); }
  const std::string& Text() const { return text_; }
  // MeasureTextA of Text(); 0 without a font.
  int32_t Width() const;

  // One step of MeasureTextA's walk at s.pos (< text.size()): a tag's "{" skipped, or one
  // character measured unless inside a tag. Inline: it runs once a byte.
  static void Step(jFont& font, std::string_view text, State& s) {
    const std::size_t i = s.pos;
    if (OpensColourTag(text, i, true)) {
      s.inTag = true;
      ++s.pos;
      return;
    }
    if (text[i] == '}' && (s.inTag || (i > 0 && EndsColourTagAfter(text[i - 1])))) s.inTag = false;
    // No code page leads with an ASCII byte (NextCharCode would read it alone as well).
    std::size_t length = 1;
    const uint8_t lead = static_cast<uint8_t>(text[i]);
    const uint16_t code = lead < 0x80 ? lead : NextCharCode(text, i, length);
    if (!s.inTag) {
      const int32_t w = font.GetGlyphWidth(code);
      s.width += w > 0 ? w : 0;
    }
    s.pos += length;
  }

 private:
  jFont* font_;
  std::string text_;
  // The walk over the bytes whose reading no later byte can change.
  State settled_;
};

}  // namespace vaelmoor
