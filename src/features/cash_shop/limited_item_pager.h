#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "objects/game_object.h"

namespace vaelmoor {

class jMotionSet;
class jSprite;

// The limited-edition window's strip of page numbers: five numbers at most, with an arrow on
// each side that steps the selection (and the shown numbers while more than five pages exist).
// Pages count from 1. Main thread.
class LimitedItemPager {
 public:
  static constexpr int32_t kShown = 5;

  struct Point {
    int32_t x = 0;
    int32_t y = 0;
  };
  // One digit as the strip draws it: the number sprite's frame at x.
  struct Glyph {
    int32_t frame = 0;
    int32_t x = 0;
    bool operator==(const Glyph&) const = default;
  };

  LimitedItemPager();
  ~LimitedItemPager();
  LimitedItemPager(const LimitedItemPager&) = delete;
  LimitedItemPager& operator=(const LimitedItemPager&) = delete;

  // The number and arrow sprites and the arrows' motion set; each arrow takes its sprite.
  void Load();
  // Drops the sprites and the motion set; count, selection and first page go back to 1.
  void Release();

  void Prev();
  void Next();
  // Steps to page `page` (1..count); other pages change nothing.
  void Select(int32_t page);
  // 1 when an arrow was hit, 2 for a number, 0 otherwise.
  int32_t OnClick(int32_t mouseX, int32_t mouseY);
  void SetPosition(int32_t x, int32_t y);
  // The arrows light while the mouse is over them.
  void UpdateArrows(int32_t mouseX, int32_t mouseY);
  void Draw();
  void DrawNumber(int32_t style, int32_t x, int32_t y, int32_t number, int32_t alpha, float scale);

  // The digits of `number` in `style` (0 normal, 1 selected) around x: a number of 10 or more
  // puts its tens at x - 4 and its units at x + 3.
  static std::vector<Glyph> NumberGlyphs(int32_t style, int32_t x, int32_t number);

  void SetCount(int32_t count) { count_ = count; }
  int32_t Count() const { return count_; }
  int32_t Selected() const { return selected_; }
  int32_t FirstShown() const { return first_; }
  const std::array<Point, kShown>& NumberPositions() const { return numbers_; }
  jObject& LeftArrow() { return left_; }
  jObject& RightArrow() { return right_; }
  bool Loaded() const { return number_ != nullptr; }

 private:
  std::unique_ptr<jSprite> leftSprite_;
  std::unique_ptr<jSprite> rightSprite_;
  std::unique_ptr<jSprite> number_;
  jObject left_;
  jObject right_;
  int32_t count_ = 1;
  int32_t selected_ = 1;
  int32_t first_ = 1;
  std::array<Point, kShown> numbers_{};
  std::unique_ptr<jMotionSet> motions_;
};

}  // namespace vaelmoor
