/*
 * Works out where a player's kite hangs, how far its wire is stretched and how a drag pulls it.
 * Init clears the record, picks a side and loads both sprites; after that SetAnchor derives both
 * points from the player's position, the chosen side and the current drag. Drag and Relax change
 * the drag and move point B at once, but the stretch follows only at the next SetAnchor.
 */
#include "objects/player_effect_record.h"

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "core/screen_size.h"
#include "resources/sprite.h"
#include "resources/sprite_image.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/resource_path_tbl.h"

namespace vaelmoor {

namespace {

constexpr int32_t kKiteReach = 220;
constexpr int32_t kKiteHeight = 307;

// The stretch for a drag over a wire image of `size` pixels: `base` less or more the drag's
// share, `shrinkOnPositive` telling which sign of the drag shortens the wire.
float Stretch(int32_t drag, float size, float base, bool shrinkOnPositive) {
  // The size must not be 0. A drag of 50 over 200 pixels is a share of 0.25, so a base of 1.0
  // becomes 0.75 when that sign shortens the wire and 1.25 when it lengthens it.
  if (drag == 0) return base;
  const float share = static_cast<float>(std::abs(drag)) / size;
  const bool shrink = (drag > 0) == shrinkOnPositive;
  return shrink ? base - share : share + base;
}

}  // namespace

PlayerEffectRecord::PlayerEffectRecord() = default;

PlayerEffectRecord::~PlayerEffectRecord() = default;

bool PlayerEffectRecord::Init(int32_t x, int32_t y, int32_t dir, int32_t kind) {
  Reset();
  Place(x, y, dir);
  return LoadKite(kind);
}

void PlayerEffectRecord::Reset() {
  Release();
  pointAX = pointAY = pointBX = pointBY = 0;
  shown = 0;
  m_landPose14 = 0;
  mirrored = 0;
  stretchX = 1.0f;
  stretchY = 0.8f;
  dragX = dragY = 0;
  extraA = extraB = 0;
}

void PlayerEffectRecord::Release() {
  wireSprite.reset();
  kiteSprite.reset();
}

void PlayerEffectRecord::Place(int32_t x, int32_t y, int32_t dir) {
  const int32_t width = GetScreenWidth();
  // The left side needs room on the left, and either no room on the right or a player facing left.
  // On a screen 800 wide, x 700 goes left with point B at 480, while x 100 stays right with point
  // B at 124.
  if (x - kKiteReach > 0 && (x + kKiteReach >= width || dir == -1)) {
    pointBX = x - kKiteReach;
    mirrored = 1;
  } else {
    mirrored = 0;
    // With room on neither side the kite counts as unmirrored and point B keeps its earlier x,
    // which is 0 after Reset.
    if (x + kKiteReach < width) pointBX = x + 24;
  }
  pointBY = y - kKiteHeight;
}

bool PlayerEffectRecord::LoadKite(int32_t kind) {
  if (!LoadUISprite(wireSprite, u"kite_wire.spr")) return false;
  kiteSprite = std::make_unique<jSprite>();
  const char16_t* file = kind == 2   ? u"Shield_kite_2.spr"
                         : kind == 3 ? u"Shield_kite_3.spr"
                                     : u"Shield_kite_1.spr";
  std::u16string path;
  // Without the path table the path stays empty, which counts as a failed load. The wire is then
  // released too, so it is not left without its kite.
  if (g_pResourcePathTbl != nullptr) g_pResourcePathTbl->MakeUiPath(path, file);
  if (!path.empty() && kiteSprite->Load(path)) return true;
  Release();
  return false;
}

void PlayerEffectRecord::SetAnchor(int32_t x, int32_t y) {
  if (mirrored != 0) {
    pointAX = x - kKiteReach;
    pointBX = pointAX + dragX;
  } else {
    // On this side point B ignores the horizontal drag, which shows only in the stretch.
    pointAX = x + kKiteReach;
    pointBX = x + 24;
  }
  pointAY = y - kKiteHeight;
  pointBY = pointAY + dragY;
  // The points are already set, so without a usable wire image only the stretch keeps its old
  // values.
  if (!wireSprite || wireSprite->frameCount < 1 || !wireSprite->frames ||
      !wireSprite->frames[0].image) {
    return;
  }
  const SpriteImage& image = *wireSprite->frames[0].image;
  // A wire image without a size has no share to stretch by.
  if (image.displayWidth == 0 || image.displayHeight == 0) return;
  const auto w = static_cast<float>(image.displayWidth);
  const auto h = static_cast<float>(image.displayHeight);
  stretchX = Stretch(dragX, w, 1.0f, mirrored != 0);
  stretchY = Stretch(dragY, h, 0.9f, true);
}

void PlayerEffectRecord::Drag(int32_t ddx, int32_t ddy) {
  if (pointAX + dragX < 0 || pointAX + dragX > GetScreenWidth()) return;
  // The limit is tested before the step is added, so a drag of 90 can take a step of 30 and reach
  // 120. Further steps are then ignored in both directions until Relax brings it below 100.
  if (std::abs(dragX) < 100) dragX += ddx;
  if (std::abs(dragY) < 200) dragY += ddy;
  if (mirrored != 0) pointBX = pointAX + dragX;
  pointBY = pointAY + dragY;
}

void PlayerEffectRecord::Relax() {
  // Each call takes 2 off both drags towards zero, so a drag of 6 is gone after three calls.
  for (int32_t* drag : {&dragX, &dragY}) {
    if (*drag > 0) *drag -= 2;
    if (*drag < 0) *drag += 2;
  }
  if (mirrored != 0) pointBX = pointAX + dragX;
  pointBY = pointAY + dragY;
}

}  // namespace vaelmoor
