// ".fnt" bitmap fonts, then every glyph unpacked as the text cache draws it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "resources/font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vaelmoor::fuzz::WriteInput("input.fnt", data, size);
  vaelmoor::jFont font;
  if (!font.LoadFontFile("input.fnt")) return 0;
  // Glyphs are at most 255 x 255; the text cache unpacks into a 256-pixel pitch.
  std::vector<uint8_t> pixels(256 * 256);
  for (int32_t code = 0; code < 0x110; ++code) {
    font.GetGlyphWidth(static_cast<uint16_t>(code));
    font.UnpackGlyph(pixels.data(), 256, static_cast<uint16_t>(code), 256, 256);
  }
  return 0;
}
