#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace vaelmoor::world {

// A 32-bit picture the generator draws into: simple shapes and capital lettering in the tool's
// own 5x7 block letters. Pixels are stored blue, green, red, alpha, as the sprite image record
// of format 4 holds them.
class Canvas {
 public:
  struct Colour {
    uint8_t r, g, b, a;
  };

  Canvas(int width, int height, Colour fill);

  int width() const { return width_; }
  int height() const { return height_; }

  void FillRect(int x, int y, int w, int h, Colour c);
  void Frame(int x, int y, int w, int h, int thickness, Colour c);
  void FillCircle(int cx, int cy, int radius, Colour c);
  // Letters A-Z (lower case drawn as capitals), digits and " .,:-!/'+<>`=\\[];%": each cell is 6 x
  // 8 blocks of `scale` pixels. Other characters draw as a hollow box.
  void Text(int x, int y, std::string_view text, int scale, Colour c);
  static int TextWidth(std::string_view text, int scale) {
    return static_cast<int>(text.size()) * 6 * scale;
  }

  Colour At(int x, int y) const;
  // width x height x 4 bytes: B, G, R, A per pixel, rows top to bottom.
  const std::vector<uint8_t>& Bgra() const { return pixels_; }

 private:
  void Put(int x, int y, Colour c);
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
};

// The world's palette, shared by every picture the tool draws.
inline constexpr Canvas::Colour kWhite{255, 255, 255, 255};
inline constexpr Canvas::Colour kInk{24, 28, 44, 255};
inline constexpr Canvas::Colour kMoss{58, 96, 70, 255};
inline constexpr Canvas::Colour kHeather{120, 84, 140, 255};
inline constexpr Canvas::Colour kMist{206, 214, 226, 255};
inline constexpr Canvas::Colour kGold{230, 190, 90, 255};
inline constexpr Canvas::Colour kWood{150, 100, 50, 255};
inline constexpr Canvas::Colour kClear{0, 0, 0, 0};

}  // namespace vaelmoor::world
