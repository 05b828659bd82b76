#include "world/world_courier.h"

#include <string>

#include "world/world_files.h"

namespace vaelmoor::world {
namespace {

// Frame 0 stands with the arms down, frame 1 raises them to throw.
std::vector<Canvas> DollFigure() {
  std::vector<Canvas> frames;
  for (int f = 0; f < 2; ++f) {
    Canvas c(kWorldCourierDollWidth, kWorldCourierDollHeight, kClear);
    c.FillCircle(18, 10, 9, kWorldCourierDollColour);  // the head
    c.FillRect(14, 8, 2, 2, kInk);                     // the eyes
    c.FillRect(21, 8, 2, 2, kInk);
    c.FillRect(10, 19, 16, 17, kWorldCourierDollColour);  // the body
    const int arm_y = f == 0 ? 21 : 12;
    c.FillRect(4, arm_y, 6, 10, kWorldCourierDollColour);
    c.FillRect(26, arm_y, 6, 10, kWorldCourierDollColour);
    c.FillRect(11, 36, 5, 8, kInk);  // the legs
    c.FillRect(20, 36, 5, 8, kInk);
    frames.push_back(std::move(c));
  }
  return frames;
}

std::vector<uint8_t> DollMotionBytes(const std::string& name) {
  constexpr auto kFeet = static_cast<int16_t>(-kWorldCourierDollHeight / 2);
  std::vector<WorldMotion> motions = {{"walk", {0}, 8, kFeet}, {"throw", {1}, 8, kFeet}};
  for (int32_t i = 2; i < kWorldCourierDollMotions; ++i)
    motions.push_back({"motion" + std::to_string(i), {0}, 8, kFeet});
  return MotionSetBytes(name, motions);
}

}  // namespace

std::vector<WorldFile> CourierDollFiles() {
  const std::string stem = kWorldCourierDollStem;
  const std::string name = stem.substr(stem.rfind('/') + 1);
  return {{stem + ".spr", SpriteFileBytes(name + ".spr", DollFigure())},
          {stem + ".mot", DollMotionBytes(name + ".mot")}};
}

Canvas CourierIcon() {
  // The icon waits over the character's chest: a thin ring round a small chest, open in
  // between, so that the figure stays seen through it and the icon is never taken for a coat.
  Canvas c(32, 32, kClear);
  c.FillCircle(16, 16, 14, kWorldCourierRingColour);
  c.FillCircle(16, 16, 12, kClear);
  c.FillRect(11, 15, 10, 6, kWorldCourierIconColour);  // the chest
  c.FillRect(11, 13, 10, 2, kGold);                    // the lid
  c.FillRect(15, 16, 2, 2, kGold);                     // the lock
  return c;
}

}  // namespace vaelmoor::world
