#include "world/world_dictionary_art.h"

#include <algorithm>

namespace vaelmoor::world {
namespace {

constexpr int kW = kDictionaryPictureWidth;
constexpr int kH = kDictionaryPictureHeight;

// The field monster, a beetle: the client shows it grey and lays the held pieces over it in
// their own colours.
Canvas BeetlePicture() {
  Canvas c(kW, kH, kClear);
  constexpr Canvas::Colour kShell{70, 120, 60, 255};
  constexpr Canvas::Colour kLeg{40, 50, 30, 255};
  for (int k = 0; k < 3; ++k) {
    c.FillRect(40, 50 + 25 * k, 140, 5, kLeg);
  }
  c.FillCircle(110, 75, 52, kShell);
  c.FillRect(108, 25, 4, 100, kLeg);
  c.FillCircle(110, 26, 20, Canvas::Colour{90, 70, 40, 255});
  c.FillCircle(102, 20, 4, kGold);
  c.FillCircle(118, 20, 4, kGold);
  c.FillCircle(85, 70, 9, Canvas::Colour{200, 210, 90, 255});
  c.FillCircle(135, 90, 9, Canvas::Colour{200, 210, 90, 255});
  return c;
}

// Mask i is white over the i-th cell of a 3 x 3 grid, row by row.
std::vector<Canvas> PieceMasks() {
  std::vector<Canvas> frames;
  for (int i = 0; i < 9; ++i) {
    Canvas c(kW, kH, kClear);
    const int x0 = kW * (i % 3) / 3, x1 = kW * (i % 3 + 1) / 3;
    const int y0 = kH * (i / 3) / 3, y1 = kH * (i / 3 + 1) / 3;
    c.FillRect(x0, y0, x1 - x0, y1 - y0, kWhite);
    frames.push_back(std::move(c));
  }
  return frames;
}

// A ring of gold that widens frame by frame.
std::vector<Canvas> CompletionBurst() {
  std::vector<Canvas> frames;
  for (int f = 0; f < 6; ++f) {
    Canvas c(64, 64, kClear);
    c.FillCircle(32, 32, 8 + 4 * f, kGold);
    c.FillCircle(32, 32, 4 + 4 * f, kClear);
    frames.push_back(std::move(c));
  }
  return frames;
}

// The book: a dark cover with the tab column at its left and two light pages, on which the
// client draws the pictures at x 78 and 314 and the dark texts below them.
Canvas DictionaryBook() {
  constexpr Canvas::Colour kCover{20, 24, 40, 255};
  constexpr Canvas::Colour kPage{232, 222, 196, 255};
  Canvas c(520, 420, kCover);
  c.Frame(0, 0, 520, 420, 1, kGold);
  c.Text(64, 8, "BEASTS", 1, kGold);
  c.FillRect(60, 24, 226, 356, kPage);
  c.FillRect(296, 24, 218, 356, kPage);
  return c;
}

}  // namespace

const std::vector<std::string>& DictionarySpriteNames() {
  static const std::vector<std::string> names = {"Mon_Dic_Image.spr", "Mon_Dic_Mask.spr",
                                                 "MonDic_Gray.spr", "MonPieceFull.spr"};
  return names;
}

std::optional<std::vector<Canvas>> DictionaryArt(const std::string& name) {
  if (name == "mondic_main.spr") return std::vector<Canvas>{DictionaryBook()};
  if (name == "Mon_Dic_Image.spr") return std::vector<Canvas>{BeetlePicture()};
  if (name == "Mon_Dic_Mask.spr") return PieceMasks();
  // The client overwrites every pixel of it with the grey copy of the picture.
  if (name == "MonDic_Gray.spr") return std::vector<Canvas>{Canvas(kW, kH, kClear)};
  if (name == "MonPieceFull.spr") return CompletionBurst();
  return std::nullopt;
}

bool IsDictionaryPixelSprite(const std::string& name) {
  return name == "Mon_Dic_Image.spr" || name == "Mon_Dic_Mask.spr" || name == "MonDic_Gray.spr";
}

}  // namespace vaelmoor::world
