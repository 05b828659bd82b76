/*
 * Draws a row of icons either one by one or through a kept run of quads. Draw compares the row and
 * a key of image, texture and draw state with those of the previous call, then gives the run both
 * the answer and a callback that draws the icons afresh.
 */
#include "world/icon_quad_run.h"

#include "core/screen_size.h"
#include "device/device_sprite_image.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "resources/sprite.h"

namespace vaelmoor {

jDib16* IconQuadRun::SharedImage() {
  if (icons_.empty()) return nullptr;
  jSpriteFrame* frame = icons_.front().frame;
  for (const Icon& icon : icons_)
    if (icon.frame != frame) return nullptr;
  auto* image = frame != nullptr ? dynamic_cast<DeviceSpriteImage*>(frame->image.get()) : nullptr;
  return image != nullptr ? &image->dib() : nullptr;
}

void IconQuadRun::DrawEach(uint32_t colour) {
  for (const Icon& icon : icons_)
    if (icon.frame != nullptr)
      icon.frame->DrawEx2(icon.x, icon.y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void IconQuadRun::Draw(uint32_t colour) {
  jDib16* dib = SharedImage();
  CRenderDevice* device = g_pRenderDevice;
  // Dropping drawn_ together with the run means the next row that can share an image is treated as
  // new, not matched against a row from before the gap.
  if (dib == nullptr || device == nullptr) {
    DrawEach(colour);
    drawn_ = false;
    run_.Forget();
    return;
  }
  // A non-null shared image proves that the row has a first icon with a frame and an image, so
  // this chain needs no tests.
  const SpriteImage& image = *icons_.front().frame->image;
  const Key key{&image,
                dib,
                dib->texture,
                image.displayWidth,
                image.displayHeight,
                dib->displayWidth,
                dib->displayHeight,
                dib->textureWidth,
                dib->textureHeight,
                dib->blendKind,
                StretchOnlyDrawMode,
                DrawClipRect,
                colour};
  // Kept only once drawn alike twice: a row that changes every frame costs no recording.
  const bool same = drawn_ && key == drawnKey_ && icons_ == drawnIcons_;
  run_.Draw(same, *dib, colour, [&] { DrawEach(colour); });
  drawn_ = true;
  drawnKey_ = key;
  // The copy is skipped for an alike row, since drawnIcons_ already holds the same places.
  if (!same) drawnIcons_ = icons_;
}

}  // namespace vaelmoor
