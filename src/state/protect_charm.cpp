/*
 * Runs the charm's picture animation from one shared object: a play state of 1 lets each step draw
 * the main sprite and advance the progress, until the end value stops and rewinds it.
 */
#include "state/protect_charm.h"

#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"

namespace vaelmoor {

ProtectCharm::~ProtectCharm() {
  enabled = 0;
  play = 0;
  progress = 0;
}

void ProtectCharm::LoadSprites() {
  LoadUISprite(firstImage, u"ProtectCharm_1stImg.spr");
  LoadUISprite(mainImage, u"ProtectCharm_MainImg.spr");
}

void ProtectCharm::ReleaseSprites() {
  firstImage.reset();
  mainImage.reset();
}

void ProtectCharm::DrawMainImage(int32_t x, int32_t y) {
  if (mainImage)
    mainImage->DrawFrameEx2(progress / (kStep * kDrawingsPerPicture), x, y, 1, 1.0f, 1.0f,
                            0xFFFFFFFFu, 0.0f, 0.0f);
}

void ProtectCharm::StepAnimation(int32_t windowX, int32_t windowY) {
  if (play != 1) return;
  if (progress >= kEnd) {
    play = 0;
    progress = 0;
    return;
  }
  // Without the sprite the animation still runs its course.
  DrawMainImage(windowX + 126, windowY + 200);
  // Advances after drawing: progress 0 to 30 shows picture 0 and 240 to 270 picture 6, so 28 calls
  // draw and the 29th ends the run.
  progress += kStep;
}

ProtectCharm& GetProtectCharm() {
  static ProtectCharm charm;
  return charm;
}

void ResetProtectCharm() {
  ProtectCharm& c = GetProtectCharm();
  c.ReleaseSprites();
  c.enabled = 0;
  c.play = 0;
  c.progress = 0;
}

}  // namespace vaelmoor
