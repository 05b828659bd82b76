// Text measuring and wrapping of CTextRenderer. Each operation skips colour tags by its own
// rules; they differ on purpose (callers depend on each one's result).
#include <algorithm>

#include "resources/encoded_text.h"
#include "resources/text_codec.h"
#include "resources/text_prefix_width.h"
#include "resources/text_renderer.h"
#include "resources/wide_prefix_width.h"

namespace vaelmoor {

namespace {

// Removes every group from "{" to the next "}".
std::u16string StripGroups(std::u16string_view text) {
  // A "{" with no "}" behind it drops the rest of the text; a "}" outside a group is kept.
  std::u16string out;
  bool inGroup = false;
  for (char16_t c : text) {
    if (!inGroup && c == u'{') {
      inGroup = true;
    } else if (inGroup) {
      if (c == u'}') inGroup = false;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

// Treats unclosed and stray braces as StripGroups does. `out` is cleared before `text` is read, so
// `text` must not be a view into `out`.
void StripBraceGroupsA(std::string_view text, std::string& out) {
  out.clear();
  bool inGroup = false;
  for (char c : text) {
    if (!inGroup && c == '{') {
      inGroup = true;
    } else if (inGroup) {
      if (c == '}') inGroup = false;
    } else {
      out.push_back(c);
    }
  }
}

int32_t CTextRenderer::MeasureTextA(std::string_view text) {
  if (currentFont_ == nullptr) return 0;
  TextPrefixWidth::State walk;
  while (walk.pos < text.size()) TextPrefixWidth::Step(*currentFont_, text, walk);
  return walk.width;
}

int32_t CTextRenderer::GetTextWidthA(std::string_view text) {
  return MeasureTextA(text);
}

int32_t CTextRenderer::GetTextWidth(std::u16string_view text) {
  return MeasureTextA(EncodedText(text, 1023).bytes());
}

// Measures a copy made without the colour tags. A "}" ends a tag only when EndsColourTagAfter
// accepts the character before it; a refused one is dropped inside a tag and copied outside one.
int32_t CTextRenderer::GetPlainTextWidth(std::u16string_view text) {
  std::u16string copy;
  bool inTag = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (OpensColourTag(text, i, true)) {
      inTag = true;
      continue;
    }
    if (text[i] == u'}' && i > 0 && EndsColourTagAfter(text[i - 1])) {
      inTag = false;
      // The character after the tag is copied without being examined.
      if (i + 1 < text.size()) copy.push_back(text[++i]);
      continue;
    }
    if (!inTag) copy.push_back(text[i]);
  }
  return MeasureTextA(EncodeText(copy, 1023));
}

// A lone lead byte has no trail byte to look up, so it is doubled into a full code: 0xB0, where it
// is a lead byte, becomes 0xB0B0. A negative glyph width counts as 0.
int32_t CTextRenderer::GetCharWidthA(uint8_t byte) {
  if (currentFont_ == nullptr) return 0;
  const uint16_t code = IsLeadByte(byte) ? static_cast<uint16_t>(byte * 256 + byte) : byte;
  return std::max(0, currentFont_->GetGlyphWidth(code));
}

// Only the first encoded byte is measured, so double-byte characters with the same lead byte share
// one width.
int32_t CTextRenderer::GetCharWidth(char16_t character) {
  const std::string bytes = EncodeText(std::u16string_view(&character, 1), 8);
  return bytes.empty() ? 0 : GetCharWidthA(static_cast<uint8_t>(bytes[0]));
}

// Fills `out` with one line, tags left out, and returns the index in `text` where the next line
// starts. When the first character is already too wide, `out` is empty and the index has not moved
// past it, so a looping caller must stop on that itself.
int32_t CTextRenderer::NextWrappedLine(std::u16string_view text, std::u16string& out,
                                       int32_t maxWidth, int32_t start, float scale,
                                       bool keepLeadingNewline) {
  out.clear();
  std::size_t i = static_cast<std::size_t>(std::max(start, 0));
  if (i >= text.size() || currentFont_ == nullptr) return static_cast<int32_t>(i);
  bool inTag = false;
  // The line's width kept as characters are added, not measured again whole after each.
  WidePrefixWidth kept(currentFont_);
  for (; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (OpensColourTag(text, i, false)) {
      inTag = true;
      continue;
    }
    // Every "}" is dropped here, in a tag or not; NextWrappedLineA keeps some of them.
    if (c == u'}') {
      inTag = false;
      continue;
    }
    if (inTag) continue;
    // The newline is consumed but not put in `out`. The exception is for index 0 of `text`, not
    // for `start`: there it is added and measured like any character.
    if (c == u'\n' && !(keepLeadingNewline && i == 0)) return static_cast<int32_t>(i + 1);
    out.push_back(c);
    kept.Add(c);
    // A line holds at most 511 characters. The character that breaks a limit is taken back out and
    // its index returned, so it opens the next line. When the running width is no longer kept, the
    // whole line is measured instead.
    if (out.size() > 511 || (kept.Kept() ? kept.Width() : GetTextWidth(out)) * scale > maxWidth) {
      out.pop_back();
      return static_cast<int32_t>(i);
    }
  }
  return static_cast<int32_t>(i);
}

// Works as NextWrappedLine does, but in bytes: the index returned and the limit of 511 both count
// bytes, and a "}" that neither closes a tag nor follows a "D" stays in the line as text.
int32_t CTextRenderer::NextWrappedLineA(std::string_view text, std::string& out, int32_t maxWidth,
                                        int32_t start, float scale, bool keepLeadingNewline) {
  out.clear();
  std::size_t i = static_cast<std::size_t>(std::max(start, 0));
  if (i >= text.size() || currentFont_ == nullptr) return static_cast<int32_t>(i);
  bool inTag = false;
  // MeasureTextA of the line, kept as its bytes are added.
  TextPrefixWidth kept(currentFont_);
  while (i < text.size()) {
    const char c = text[i];
    if (OpensColourTag(text, i, false)) {
      inTag = true;
      ++i;
      continue;
    }
    if (c == '}' && (inTag || (i > 0 && text[i - 1] == 'D'))) {
      inTag = false;
      ++i;
      continue;
    }
    if (inTag) {
      ++i;
      continue;
    }
    if (c == '\n' && !(keepLeadingNewline && i == 0)) return static_cast<int32_t>(i + 1);
    std::size_t length = 1;
    NextCharCode(text, i, length);
    out.append(text.substr(i, length));
    kept.Append(text.substr(i, length));
    if (out.size() > 511 || kept.Width() * scale > maxWidth) {
      out.resize(out.size() - length);  // a double-byte character is never split
      return static_cast<int32_t>(i);
    }
    i += length;
  }
  return static_cast<int32_t>(i);
}

// Knows no tags and no length limit. Unlike the other wrappers it leaves the newline, or the
// character that went over maxWidth, at the end of `out` and returns the index behind it, so each
// call on remaining text moves on by at least one character.
int32_t CTextRenderer::NextWrappedLinePlain(std::u16string_view text, std::u16string& out,
                                            int32_t maxWidth, int32_t start, float scale) {
  out.clear();
  std::size_t i = static_cast<std::size_t>(std::max(start, 0));
  if (i >= text.size() || currentFont_ == nullptr) return static_cast<int32_t>(i);
  for (; i < text.size(); ++i) {
    out.push_back(text[i]);
    if (text[i] == u'\n') return static_cast<int32_t>(i + 1);
    if (GetTextWidth(out) * scale > maxWidth) return static_cast<int32_t>(i + 1);
  }
  return static_cast<int32_t>(i);
}

// Returns the byte where the next line starts, without building the line. 0 means that no break
// was found, but also comes back when the break falls on byte 0, or for an empty text or no font.
int32_t CTextRenderer::NextWrappedLineMarkupA(std::string_view text, int32_t maxWidth, float scale,
                                              bool keepBrackets) {
  if (text.empty() || currentFont_ == nullptr) return 0;
  bool inTag = false;
  int32_t sum = 0;
  for (std::size_t i = 0; i < text.size();) {
    bool closesEnd = false;
    if (OpensColourTag(text, i, false)) {
      inTag = true;
    } else if (text[i] == '}') {
      // The "}" of a tag ending in "END" adds no width; any other "}" is measured, as inTag is
      // already false when the width is added.
      closesEnd = i >= 3 && text.compare(i - 3, 3, "END") == 0;
      inTag = false;
    }
    std::size_t length = 1;
    const uint16_t code = NextCharCode(text, i, length);
    if (!inTag && !closesEnd) {
      // The sum is cut to a whole number after each character, so fractions are lost along the
      // way: three glyphs of width 7 at scale 0.5 give 3, 6, 9, not 10.5.
      sum = static_cast<int32_t>(sum + std::max(0, currentFont_->GetGlyphWidth(code)) * scale);
    }
    if (sum > maxWidth) {
      if (keepBrackets) {
        int64_t remembered = -1;
        // Looks back for a bracketed piece that the break would split and breaks before it
        // instead. In "ab [sword] c" with the overrun at "r" (byte 7), the "[" at byte 3 has its
        // "]" within 21 bytes, so 3 is returned. A "]" met first ends the search; of several "["
        // the leftmost wins.
        for (int64_t j = static_cast<int64_t>(i + length) - 3; j >= 0; --j) {
          if (text[j] == ']') break;
          if (text[j] == '[') {
            const std::string_view ahead = text.substr(j, 21);
            if (ahead.find(']') != std::string_view::npos) remembered = j;
          }
        }
        if (remembered >= 0) return static_cast<int32_t>(remembered);
      }
      return static_cast<int32_t>(i);
    }
    i += length;
    // Both breaks, a real newline and a written backslash with "n", are tested only after a whole
    // character was stepped over. A trail byte equal to a backslash is therefore not mistaken for
    // one, and a newline at byte 0 does not break.
    if (i < text.size() && text[i] == '\n') return static_cast<int32_t>(i + 1);
    if (i + 1 < text.size() && text[i] == '\\' && text[i + 1] == 'n') {
      return static_cast<int32_t>(i + 2);
    }
  }
  return 0;
}

// Height of the wrapped text, with one entry in `widths` per line, unscaled. An empty text counts
// as one line and leaves `widths` untouched.
int32_t CTextRenderer::CountWrappedLines(std::u16string_view text, int32_t maxWidth,
                                         int32_t lineHeight, float scale,
                                         std::vector<int32_t>* widths, bool keepLeadingNewline) {
  if (text.empty()) return lineHeight;
  const std::u16string stripped =
      text.find(u'{') != std::u16string_view::npos ? StripGroups(text) : std::u16string(text);
  // A view into `stripped`, which must stay unchanged while the loop cuts lines off its front.
  std::u16string_view rest = stripped;
  int32_t lines = 1;
  std::u16string line;
  if (widths) widths->clear();
  while (true) {
    // Each remainder starts at index 0 again, so keepLeadingNewline applies to every line: when
    // all fits the width, "a\n\nb" counts 3 lines without it and 2 with it, the second being
    // "\nb".
    const int32_t n = NextWrappedLine(rest, line, maxWidth, 0, scale, keepLeadingNewline);
    if (widths) widths->push_back(GetTextWidth(line));
    // n is 0 when not even the first character fits or there is no font; going on would loop
    // forever. A newline at the very end adds no line, since n then equals the size.
    if (n == 0 || n == static_cast<int32_t>(rest.size())) break;
    ++lines;
    rest = rest.substr(n);
  }
  return lines * lineHeight;
}

int32_t CTextRenderer::CountWrappedLinesA(std::string_view text, int32_t maxWidth,
                                          int32_t lineHeight, float scale,
                                          std::vector<int32_t>* widths, bool keepLeadingNewline) {
  if (text.empty()) return lineHeight;
  std::string stripped(text);
  if (text.find('{') != std::string_view::npos) StripBraceGroupsA(text, stripped);
  std::string_view rest = stripped;
  int32_t lines = 1;
  std::string line;
  if (widths) widths->clear();
  while (true) {
    const int32_t n = NextWrappedLineA(rest, line, maxWidth, 0, scale, keepLeadingNewline);
    // These widths are scaled and cut to whole numbers, while CountWrappedLines stores them
    // unscaled.
    if (widths) widths->push_back(static_cast<int32_t>(GetTextWidthA(line) * scale));
    if (n == 0 || n == static_cast<int32_t>(rest.size())) break;
    ++lines;
    rest = rest.substr(n);
  }
  return lines * lineHeight;
}

// Measures with the font passed in, not the current one. An index comes back only when the width
// ran out, with `out` cut just before that character. On nullopt `out` is the whole text, or the
// text up to and including its first newline.
std::optional<std::size_t> CTextRenderer::FormatMarkupText(jFont* font, std::u16string_view text,
                                                           std::u16string& out, int32_t maxWidth,
                                                           float scale) {
  out.assign(text);
  if (font == nullptr) return std::nullopt;
  bool inTag = false;
  int32_t sum = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Only tags whose "{" is followed by "0" are skipped; the characters of other tags are
    // measured as text.
    if (OpensColourTag(text, i, false) && text[i + 1] == u'0') inTag = true;
    const bool closing = inTag && text[i] == u'}';
    if (text[i] == u'\n') {
      out.resize(i + 1);
      return std::nullopt;
    }
    // The closing "}" is measured too, which is why inTag is cleared only after this block.
    if (!inTag || closing) {
      const std::string bytes = EncodeText(text.substr(i, 1), 8);
      std::size_t length = 1;
      const uint16_t code = bytes.empty() ? u'?' : NextCharCode(bytes, 0, length);
      sum = static_cast<int32_t>(sum + std::max(0, font->GetGlyphWidth(code)) * scale);
      if (sum > maxWidth) {
        out.resize(i);
        return i;
      }
    }
    if (closing) inTag = false;
  }
  return std::nullopt;
}

// The longest line is the one with the most bytes, not the widest, and the first of equals wins.
// `text` is read again after the record is filled, so it must not view record.text.
int32_t CTextRenderer::MeasureLongestLine(std::string_view text, LongestLineRecord& record) {
  std::string stripped;
  StripBraceGroupsA(text, stripped);
  record = LongestLineRecord{};
  std::size_t begin = 0;
  // begin may equal the size, so an empty text counts one line and a final newline opens another:
  // "ab\nc\n" gives 3 lines with "ab" as the longest.
  while (begin <= stripped.size()) {
    std::size_t end = stripped.find('\n', begin);
    if (end == std::string::npos) end = stripped.size();
    const std::string_view line = std::string_view(stripped).substr(begin, end - begin);
    ++record.lines;
    if (static_cast<int32_t>(line.size()) > record.length) {
      record.length = static_cast<int32_t>(line.size());
      record.text.assign(line.substr(0, 1023));
    }
    begin = end + 1;
  }
  record.wrappedHeight = CountWrappedLinesA(text, record.length + 1, 16, 1.0f, nullptr, false);
  return record.wrappedHeight;
}

// Fills `record` on the way; the width is that of its text, which holds at most 1023 bytes of the
// line.
float CTextRenderer::GetLongestLineWidth(std::string_view text, float minus,
                                         LongestLineRecord& record, float plus) {
  MeasureLongestLine(text, record);
  return GetTextWidthA(record.text) + plus - minus;
}

// With top 100, bottom 200, offset 0 and two lines of height 16 the result is 100 + 50 - 16 = 134.
// A text taller than the box starts above `top`.
int32_t CTextRenderer::CentreWrappedTextY(std::string_view text, int32_t verticalOffset,
                                          int32_t maxWidth, int32_t top, int32_t bottom) {
  const int32_t h = CountWrappedLinesA(text, maxWidth, GetFontHeight(), 1.0f, nullptr, false);
  return top + (bottom - top) / 2 - h / 2 + verticalOffset;
}

}  // namespace vaelmoor
