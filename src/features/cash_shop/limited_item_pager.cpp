/*
 * Keeps and draws a strip of page numbers between two arrows. Three values carry the state: the
 * page count, the selected page and the first page shown; arrows, number clicks and Select change
 * them, and Draw reads them. The arrow objects borrow the sprites and motions this class owns, so
 * Load points them at the new ones and Release makes them forget the old ones first. SetPosition
 * must run before clicks and drawing, since both use the places it stores.
 */
#include "features/cash_shop/limited_item_pager.h"

#include <algorithm>
#include <cstdlib>

#include "gamedata/quest_list_records.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kPagerArrowIdle = 0xFF646464u;
constexpr uint32_t kPagerArrowLit = 0xFFFFFFFFu;

void MakePagerArrow(jObject& arrow, jSprite* sprite, jMotionSet* motions, int32_t typeId) {
  arrow.sprite = sprite;
  arrow.motionSet = motions;
  arrow.typeId = typeId;
  arrow.SetMotion(0);
  arrow.SetFrame(0);
  arrow.inUse = 1;
}

void ForgetPagerArrow(jObject& arrow) {
  arrow.sprite = nullptr;
  arrow.motionSet = nullptr;
  arrow.inUse = 0;
}

// An arrow without a sprite, as after Release, cannot be hit.
bool PagerArrowHit(const jObject& arrow, int32_t x, int32_t y) {
  return arrow.sprite != nullptr && arrow.HitTest(DialogCameraPoint(), x, y);
}

}  // namespace

LimitedItemPager::LimitedItemPager() = default;

LimitedItemPager::~LimitedItemPager() {
  Release();
}

void LimitedItemPager::Load() {
  number_ = LoadUISpriteNew(u"number.spr", false);
  leftSprite_ = LoadUISpriteNew(u"CCharOtnL.spr", false);
  rightSprite_ = LoadUISpriteNew(u"CCharOtnR.spr", false);
  motions_ = NewMotionSetFromFile(u"./Image/Ui/Motion/3btn.mot");
  MakePagerArrow(left_, leftSprite_.get(), motions_.get(), 0);
  MakePagerArrow(right_, rightSprite_.get(), motions_.get(), 1);
}

void LimitedItemPager::Release() {
  // The arrows borrow what goes here.
  ForgetPagerArrow(left_);
  ForgetPagerArrow(right_);
  motions_.reset();
  number_.reset();
  leftSprite_.reset();
  rightSprite_.reset();
  count_ = 1;
  selected_ = 1;
  first_ = 1;
}

// The shown range and the selection step together, so the selected number keeps its slot until one
// of them reaches an end.
void LimitedItemPager::Prev() {
  if (count_ > kShown) first_ = std::max(first_ - 1, 1);
  selected_ = std::max(selected_ - 1, 1);
}

void LimitedItemPager::Next() {
  // The range stops where the last page stands in the last slot.
  if (count_ > kShown) first_ = std::min(first_ + 1, count_ - (kShown - 1));
  selected_ = std::min(selected_ + 1, count_);
}

// Walks with Prev or Next so that the shown range moves too. From page 5 to page 2 it takes three
// Prev steps; the second loop then starts at 0 and does nothing. A page outside the count is
// ignored.
void LimitedItemPager::Select(int32_t page) {
  if (page < 1 || page > count_) return;
  for (int32_t steps = selected_ - page; steps > 0; --steps) Prev();
  for (int32_t steps = page - selected_; steps > 0; --steps) Next();
}

// Returns 1 for an arrow, 2 for a number slot and 0 for a miss. At either end an arrow still
// returns 1 though the page stays.
int32_t LimitedItemPager::OnClick(int32_t mouseX, int32_t mouseY) {
  if (PagerArrowHit(left_, mouseX, mouseY)) {
    Prev();
    if (left_.motion != 0) left_.SetAction(1);
    return 1;
  }
  if (PagerArrowHit(right_, mouseX, mouseY)) {
    Next();
    if (right_.motion != 0) right_.SetAction(1);
    return 1;
  }
  for (int32_t k = 0; k < kShown; ++k) {
    const Point& p = numbers_[static_cast<size_t>(k)];
    // Slots are 17 pixels apart but reach 10 each way, so neighbours overlap and the left one
    // wins: with slots at 117 and 134, a click at 125 takes 117.
    if (std::abs(mouseX - p.x) > 10 || std::abs(mouseY - p.y) > 12) continue;
    // A slot past the last page still returns 2 but leaves the selection as it was.
    if (first_ + k <= count_) selected_ = first_ + k;
    return 2;
  }
  return 0;
}

void LimitedItemPager::SetPosition(int32_t x, int32_t y) {
  left_.SetPos(x, y);
  for (int32_t k = 1; k <= kShown; ++k) numbers_[static_cast<size_t>(k - 1)] = {x + 17 * k, y};
  // The right arrow stands six steps of 17 from the left one.
  right_.SetPos(x + 102, y);
}

void LimitedItemPager::UpdateArrows(int32_t mouseX, int32_t mouseY) {
  for (jObject* arrow : {&left_, &right_}) {
    const bool over = PagerArrowHit(*arrow, mouseX, mouseY);
    // The action is set only on a change, so an arrow that is already lit is not given it again
    // each frame.
    if (over && arrow->motion != 1 && arrow->motion != 2) arrow->SetAction(1);
    if (!over && arrow->motion != 0) arrow->SetAction(0);
  }
}

void LimitedItemPager::Draw() {
  if (number_ == nullptr) return;
  const Rect camera = DialogCameraPoint();
  for (jObject* arrow : {&left_, &right_})
    if (arrow->sprite != nullptr)
      arrow->Draw(camera,
                  static_cast<int32_t>(arrow->motion == 0 ? kPagerArrowIdle : kPagerArrowLit));
  // Stops at the last page when there are fewer pages than slots.
  for (int32_t k = 0; k < kShown && first_ + k <= count_; ++k) {
    const Point& p = numbers_[static_cast<size_t>(k)];
    const int32_t page = first_ + k;
    DrawNumber(page == selected_ ? 1 : 0, p.x, p.y - 1, page, 255, 1.0f);
  }
}

void LimitedItemPager::DrawNumber(int32_t style, int32_t x, int32_t y, int32_t number,
                                  int32_t alpha, float scale) {
  if (number_ == nullptr) return;
  // Alpha goes into the top byte over white: 128 gives 0x80FFFFFF.
  const uint32_t colour = (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu;
  for (const Glyph& g : NumberGlyphs(style, x, number))
    number_->DrawFrameEx2(g.frame, g.x, y, 1, scale, 0.0f, colour, 0.0f, 0.0f);
}

// Each style has its own ten digit frames. Style 1 and number 12 give frame 11 at x - 4 and frame
// 12 at x + 3; a single digit sits at x, and a negative number shows as 0.
std::vector<LimitedItemPager::Glyph> LimitedItemPager::NumberGlyphs(int32_t style, int32_t x,
                                                                    int32_t number) {
  const int32_t base = style * 10;
  if (number >= 10) return {{base + number / 10 % 10, x - 4}, {base + number % 10, x + 3}};
  return {{base + std::max(number, 0) % 10, x}};
}

}  // namespace vaelmoor
