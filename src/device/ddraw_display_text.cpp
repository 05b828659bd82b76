// Text on the 2D display's back surface: colour markup, outlines, alignment and ranges, drawn
// with the configured face the way GDI's TextOut draws it (transparent background).

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/code_page_fonts.h"
#include "device/ddraw_display.h"
#include "platform/code_page.h"
#include "platform/font_face.h"
#include "platform/format.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// TextOut's alignments.
constexpr int32_t kAlignLeft = 0;
// With this alignment x is the text's right edge, so PaintText starts a full text width further
// left.
constexpr int32_t kAlignRight = 2;
constexpr int32_t kAlignCenter = 6;
// Counts bytes when NarrowCopy cuts a narrow text and UTF-16 units when DrawMarkup cuts any text.
// 511 bytes of two-byte characters therefore leave at most 255 characters.
constexpr size_t kTextLimit = 511;
constexpr size_t kTagLimit = 63;
constexpr size_t kNarrowWidthLimit = 255;
constexpr uint32_t kWhite = 0xFFFFFF;
// Offsets are taken from the front, so the order matters: an outline count of 4 paints copies to
// the right, lower right, below and lower left, and 8 surrounds the text.
constexpr std::array<std::array<int32_t, 2>, 8> kOutline = {
    {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

std::unique_ptr<FontFace> OpenFont(int32_t height, int32_t weight) {
  return FontFace::Open(FontSlotText(FontFaceNames[0]), ClientCharset, height, weight);
}

// Sums the advances that DrawCharacter reports, with the same skipping of refused characters as
// PaintText, so that alignment and segment offsets agree with what is painted. The bitmap is
// filled only as a by-product.
int32_t Width(FontFace* face, std::u16string_view text) {
  if (face == nullptr) return 0;
  std::array<uint8_t, FontFace::kBitmapSize * FontFace::kBitmapSize> bitmap{};
  int32_t total = 0;
  for (char16_t c : text) {
    int32_t cx = 0;
    int32_t cy = 0;
    if (face->DrawCharacter(c, bitmap.data(), cx, cy)) total += cx;
  }
  return total;
}

// What TextOut does on a 16-bit surface: covered pixels take the colour, the rest stays.
void PaintText(DDSurface16* surface, FontFace* face, uint16_t pixel, int32_t x, int32_t y,
               int32_t align, std::u16string_view text) {
  if (surface == nullptr || face == nullptr || text.empty()) return;
  // Whole-number halves: a text 25 pixels wide starts 12 pixels left of x.
  if (align == kAlignCenter) x -= Width(face, text) / 2;
  if (align == kAlignRight) x -= Width(face, text);
  std::array<uint8_t, FontFace::kBitmapSize * FontFace::kBitmapSize> bitmap{};
  for (char16_t c : text) {
    int32_t cx = 0;
    int32_t cy = 0;
    if (!face->DrawCharacter(c, bitmap.data(), cx, cy)) continue;
    // The glyph's cells lie kBitmapSize apart per row whatever its own size, so both loops stop at
    // that size to stay inside the bitmap.
    for (int32_t row = 0; row < std::min(cy, FontFace::kBitmapSize); ++row) {
      const int32_t ty = y + row;
      // Clipping is done per pixel, so a text that hangs over an edge keeps its visible part.
      if (ty < 0 || ty >= surface->height) continue;
      for (int32_t col = 0; col < std::min(cx, FontFace::kBitmapSize); ++col) {
        const int32_t tx = x + col;
        if (tx < 0 || tx >= surface->width) continue;
        // Coverage is cut at half rather than blended: 127 leaves the surface as it was, 128
        // writes the full colour.
        if (bitmap[static_cast<size_t>(row) * FontFace::kBitmapSize + col] >= 128)
          surface->Row(ty)[tx] = pixel;
      }
    }
    // Moves on by the whole advance, even where the glyph was clipped, so that later characters
    // keep their places.
    x += cx;
  }
}

// Two hex digits as a number; 0 when the first is not a hex digit.
uint32_t HexPair(std::u16string_view digits, size_t at) {
  uint32_t value = 0;
  for (size_t i = at; i < at + 2 && i < digits.size(); ++i) {
    const char16_t c = digits[i];
    uint32_t d;
    if (c >= u'0' && c <= u'9')
      d = c - u'0';
    else if (c >= u'a' && c <= u'f')
      d = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
      d = c - u'A' + 10;
    else
      break;
    value = value * 16 + d;
  }
  return value;
}

// Reads eight digits after 0x, ignores the first pair and returns red in the lowest byte, the
// order DrawMarkup unpacks. "0xFFFF8040" gives red FF, green 80 and blue 40, so 0x4080FF. A tag
// without the 0x prefix gives 0, which is black.
uint32_t TagColour(std::u16string_view tag) {
  if (tag.size() < 2 || tag[0] != u'0' || (tag[1] != u'x' && tag[1] != u'X')) return 0;
  const std::u16string_view digits = tag.substr(2, 8);
  const uint32_t r = HexPair(digits, 2);
  const uint32_t g = HexPair(digits, 4);
  const uint32_t b = HexPair(digits, 6);
  return r | (g << 8) | (b << 16);
}

// A narrow text as its 512-byte working copy holds it, in UTF-16.
std::u16string NarrowCopy(std::string_view text) {
  return MultiByteToWide(ClientCodePage, CutToByteLimit(ClientCodePage, text, kTextLimit));
}

// The end is exclusive: 2 to 5 takes indices 2, 3 and 4. An end of 0 takes everything whatever the
// start, an equal non-zero pair takes everything from that index on, and a start above the end
// takes nothing.
bool InRange(size_t index, int32_t start, int32_t end) {
  if (end == 0) return true;
  // The signed 64-bit copy keeps a negative start or end from turning into a huge unsigned number
  // in the comparisons.
  const auto i = static_cast<int64_t>(index);
  if (start < end) return start <= i && i < end;
  if (start == end) return i >= end;
  return false;
}

}  // namespace

// Measures the text as it stands: markup tags are not parsed here, so their characters add to the
// width.
int32_t CDDrawDisplay::GetTextWidthW(std::u16string_view text, int32_t fontHeight, int32_t weight) {
  const std::unique_ptr<FontFace> face = OpenFont(fontHeight, weight);
  return Width(face.get(), text);
}

int32_t CDDrawDisplay::GetTextWidthA(std::string_view text, int32_t fontHeight, int32_t weight) {
  const std::u16string wide = MultiByteToWide(ClientCodePage, text);
  // The limit applies after the conversion, so it counts UTF-16 units and not the bytes of the
  // narrow text.
  return GetTextWidthW(std::u16string_view(wide).substr(0, kNarrowWidthLimit), fontHeight, weight);
}

// Works in two passes over the same text: the first gathers the visible characters for the
// outline, the second paints them in segments, one for each run of a colour. Both passes must skip
// tags and apply the range in the same way, or the outline no longer matches the letters. A
// negative x or y draws nothing at all.
void CDDrawDisplay::DrawMarkup(int32_t x, int32_t y, std::u16string_view text, int32_t height,
                               uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                               int32_t weight, int32_t rangeStart, int32_t rangeEnd,
                               int32_t fixedColour, int32_t align) {
  if (x < 0 || y < 0 || text.empty() || back_ == nullptr) return;
  text = text.substr(0, kTextLimit);
  const std::unique_ptr<FontFace> face = OpenFont(height, weight);
  // Colours carry red in the low byte, then green, then blue: 0x0000FF is red.
  const auto pixel = [this](uint32_t c) {
    return PackColor(static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                     static_cast<uint8_t>(c >> 16));
  };
  // The plain text: tags left out, an unclosed brace dropped, the range applied.
  std::u16string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'{') {
      const size_t close = text.find(u'}', i + 1);
      if (close != std::u16string_view::npos) i = close;
      continue;
    }
    // The range is tested against positions in the marked-up text, so tag characters use up
    // indices too: in "{END}AB" the A has index 5.
    if (InRange(i, rangeStart, rangeEnd)) plain += text[i];
  }
  // The outline comes first so that the coloured text painted later covers its inner pixels. A
  // count of zero or less paints none, and one above 8 is held to the size of kOutline.
  for (int32_t k = 0; k < std::min(outlineCount, 8); ++k) {
    PaintText(back_.get(), face.get(), pixel(outlineColour), x + kOutline[k][0], y + kOutline[k][1],
              align, plain);
  }
  int32_t offset = 0;
  // The colour for a segment closed by END when no colour tag came before it.
  uint32_t markup = kWhite;
  std::u16string segment;
  // Paints the characters gathered so far and moves the offset past them, so the next segment
  // continues where this one ended. An empty segment changes nothing, which lets tags stand side
  // by side.
  const auto flush = [&](uint32_t colour) {
    if (segment.empty()) return;
    PaintText(back_.get(), face.get(), pixel(colour), x + offset, y, align, segment);
    offset += Width(face.get(), segment);
    segment.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'{') {
      const size_t close = text.find(u'}', i + 1);
      if (close == std::u16string_view::npos) continue;  // the brace is dropped
      const std::u16string_view tag = text.substr(i + 1, std::min(close - i - 1, kTagLimit));
      if (tag == u"END") {
        // A tag's colour is applied when END closes the run, not when the tag opens. In
        // "A{0xFFFF0000}B{END}C", A and C take the text colour and B turns red, or takes the text
        // colour too when fixedColour is 1.
        flush(fixedColour == 1 ? textColour : markup);
      } else {
        // Whatever was gathered before a new colour tag belongs to the text colour, even if it
        // followed another colour tag with no END between.
        flush(textColour);
        markup = TagColour(tag);
      }
      // Jumps to the real closing brace, so a tag longer than kTagLimit is still left out whole.
      i = close;
      continue;
    }
    if (InRange(i, rangeStart, rangeEnd)) segment += text[i];
  }
  // The rest has no END behind it, so it gets the text colour even after an opening colour tag.
  flush(textColour);
}

// The unnamed parameter has no effect on the drawing. The same holds for the other markup
// variants.
void CDDrawDisplay::DrawMarkupTextW(int32_t x, int32_t y, std::u16string_view text,
                                    int32_t fontHeight, uint32_t textColour, uint32_t outlineColour,
                                    int32_t outlineCount, int32_t weight, int32_t,
                                    int32_t rangeStart, int32_t rangeEnd, int32_t fixedColour) {
  DrawMarkup(x, y, text, fontHeight, textColour, outlineColour, outlineCount, weight, rangeStart,
             rangeEnd, fixedColour, kAlignLeft);
}

// The range counts UTF-16 units of the converted text, not bytes of the narrow one.
void CDDrawDisplay::DrawMarkupTextA(int32_t x, int32_t y, std::string_view text, int32_t fontHeight,
                                    uint32_t textColour, uint32_t outlineColour,
                                    int32_t outlineCount, int32_t weight, int32_t,
                                    int32_t rangeStart, int32_t rangeEnd, int32_t fixedColour) {
  // The narrow text is worked on in its 512-byte copy, converted with the client's code page.
  DrawMarkup(x, y, NarrowCopy(text), fontHeight, textColour, outlineColour, outlineCount, weight,
             rangeStart, rangeEnd, fixedColour, kAlignLeft);
}

void CDDrawDisplay::DrawMarkupTextCenteredA(int32_t x, int32_t y, std::string_view text,
                                            int32_t fontHeight, uint32_t textColour,
                                            uint32_t outlineColour, int32_t outlineCount,
                                            int32_t weight, int32_t, int32_t rangeStart,
                                            int32_t rangeEnd, int32_t fixedColour) {
  DrawMarkup(x, y, NarrowCopy(text), fontHeight, textColour, outlineColour, outlineCount, weight,
             rangeStart, rangeEnd, fixedColour, kAlignCenter);
}

// Takes no fixedColour and passes 0, so a run closed by END gets its markup colour.
void CDDrawDisplay::DrawMarkupTextRightA(int32_t x, int32_t y, std::string_view text,
                                         int32_t fontHeight, uint32_t textColour,
                                         uint32_t outlineColour, int32_t outlineCount,
                                         int32_t weight, int32_t, int32_t rangeStart,
                                         int32_t rangeEnd) {
  DrawMarkup(x, y, NarrowCopy(text), fontHeight, textColour, outlineColour, outlineCount, weight,
             rangeStart, rangeEnd, 0, kAlignRight);
}

void CDDrawDisplay::DrawMarkupTextCenteredW(int32_t x, int32_t y, std::u16string_view text,
                                            int32_t fontHeight, uint32_t textColour,
                                            uint32_t outlineColour, int32_t outlineCount,
                                            int32_t weight, int32_t, int32_t rangeStart,
                                            int32_t rangeEnd, int32_t fixedColour) {
  DrawMarkup(x, y, text, fontHeight, textColour, outlineColour, outlineCount, weight, rangeStart,
             rangeEnd, fixedColour, kAlignCenter);
}

void CDDrawDisplay::DrawMarkupTextRightW(int32_t x, int32_t y, std::u16string_view text,
                                         int32_t fontHeight, uint32_t textColour,
                                         uint32_t outlineColour, int32_t outlineCount,
                                         int32_t weight, int32_t, int32_t rangeStart,
                                         int32_t rangeEnd) {
  DrawMarkup(x, y, text, fontHeight, textColour, outlineColour, outlineCount, weight, rangeStart,
             rangeEnd, 0, kAlignRight);
}

// Unlike DrawMarkup, this paints braces as ordinary characters, sets no length limit and accepts
// negative positions, where PaintText clips what falls outside.
void CDDrawDisplay::DrawPlain(int32_t x, int32_t y, std::u16string_view text, int32_t height,
                              uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                              int32_t weight) {
  if (back_ == nullptr) return;
  const std::unique_ptr<FontFace> face = OpenFont(height, weight);
  const auto pixel = [this](uint32_t c) {
    return PackColor(static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8),
                     static_cast<uint8_t>(c >> 16));
  };
  for (int32_t k = 0; k < std::min(outlineCount, 8); ++k) {
    PaintText(back_.get(), face.get(), pixel(outlineColour), x + kOutline[k][0], y + kOutline[k][1],
              kAlignLeft, text);
  }
  PaintText(back_.get(), face.get(), pixel(textColour), x, y, kAlignLeft, text);
}

void CDDrawDisplay::DrawFraction(int32_t x, int32_t y, int32_t a, int32_t b, int32_t height,
                                 uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                                 int32_t weight) {
  DrawPlain(x, y, FormatW(u"%d/%d", a, b), height, textColour, outlineColour, outlineCount, weight);
}

// Two is the least number of digits: 7 becomes "07", while 123 stays "123".
void CDDrawDisplay::DrawNumber2(int32_t x, int32_t y, int32_t value, int32_t height,
                                uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                                int32_t weight) {
  DrawPlain(x, y, FormatW(u"%02d", value), height, textColour, outlineColour, outlineCount, weight);
}

void CDDrawDisplay::DrawTime3(int32_t x, int32_t y, int32_t a, int32_t b, int32_t c, int32_t height,
                              uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                              int32_t weight) {
  // The format holds bytes outside ASCII, so the result is built narrow and then converted with
  // the client's code page. The last number is padded to four digits, so 37 becomes "0037".
  const std::string narrow = FormatA("%02d\xA1\xC7 %02d\xA1\xC8 %04d", a, b, c);
  DrawPlain(x, y, MultiByteToWide(ClientCodePage, narrow), height, textColour, outlineColour,
            outlineCount, weight);
}

void CDDrawDisplay::DrawFloat(int32_t x, int32_t y, float value, int32_t height,
                              uint32_t textColour, uint32_t outlineColour, int32_t outlineCount,
                              int32_t weight) {
  // %f writes six decimals, so 1.5 appears as "1.500000".
  DrawPlain(x, y, FormatW(u"%f", value), height, textColour, outlineColour, outlineCount, weight);
}

void CDDrawDisplay::DrawDateTime(int32_t x, int32_t y, const LocalTime& t) {
  constexpr int32_t kTextDateTime = 1014001;
  // The layout comes from the string table, so its placeholders must take six values in this
  // order, from year to second. The colour is blue, because blue sits in the high byte; no outline
  // is drawn.
  DrawPlain(x, y,
            FormatW(StringText(kTextDateTime), t.year, t.month, t.day, t.hour, t.minute, t.second),
            12, 0xFF0000, 0, 0, 700);
}

// Paints the text on a temporary surface the size of the box and copies that to the back surface,
// so anything beyond the box is cut off. The temporary is freed on return.
void CDDrawDisplay::DrawTextBox(int32_t left, int32_t top, int32_t w, int32_t h, int32_t textX,
                                int32_t textY, int32_t fontHeight, int32_t weight, uint32_t colour,
                                std::u16string_view text) {
  std::unique_ptr<DDSurface16> temporary;
  if (CreateOffscreenSurface(temporary, w, h, 0) != kOk || back_ == nullptr) return;
  const uint16_t black = PackColor(0, 0, 0);
  FillSurface(temporary.get(), black);
  // The key matches the fill colour, so the untouched background can be told apart from the text
  // in the copy.
  SetColorKey(temporary.get(), black);
  const std::unique_ptr<FontFace> face = OpenFont(fontHeight, weight);
  // The text position is given in back surface coordinates and must be made relative to the box:
  // with left 100 and textX 110 the text starts at column 10.
  PaintText(temporary.get(), face.get(),
            PackColor(static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
                      static_cast<uint8_t>(colour >> 16)),
            textX - left, textY - top, kAlignLeft, text);
  Blt(temporary.get(), 0, 0, w, h, back_.get(), left, top, w, h, 1);
}

}  // namespace vaelmoor
