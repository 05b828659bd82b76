/*
 * Assembles a character from separate pieces in one shared 16-bit image. LockClearedComposite
 * supplies the buffer that AvatarComposer and BlitBodyIntoComposite paint into, and
 * UnlockComposite ends the pass. The order of the calls is the stacking order, since later pieces
 * are painted over earlier ones. TrailScreenPoint stands apart and only computes a position.
 */
#include "objects/avatar_composite.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "device/blitters16.h"
#include "device/device_state.h"
#include "device/jdib16.h"
#include "device/sprite_image_texture_port.h"
#include "objects/avatar_list_tint.h"
#include "objects/game_object.h"
#include "resources/sprite.h"

namespace vaelmoor {

void AvatarComposer::Composed(CSpriteInstance& layer, int32_t code) {
  if (layer.b0 != 0) layer.DrawToSurface16Ex(&view_, code, 0, buffer_, 0, 0, 0);
}

void AvatarComposer::Listed(CSpriteInstance& layer, int32_t code, uint32_t item) {
  if (layer.b0 == 0) return;
  // Only flag 0 goes to the screen; unlisted items (-1) are composed just like those with flag 1.
  if (AvatarListFlag(item) == 0) {
    layer.DrawScaled(view_, code, colour_, 0.0f);
  } else {
    layer.DrawToSurface16Ex(&view_, code, 0, buffer_, 0, 0, 0);
  }
}

void ComposeSoulBack(AvatarComposer& c, CVaelmoor_Musa& soul, CSpriteInstance& extra,
                     bool soulShown, bool extraShown) {
  if (soulShown) {
    c.Composed(soul.SoulPartLayer(CVaelmoor_Musa::kSoulMantle), -10);
    c.Composed(soul.SoulPartLayer(CVaelmoor_Musa::kSoulWeapon), -2);
  }
  if (extraShown) {
    c.Composed(extra, -6);
    c.Composed(extra, -2);
  }
}

// A non-null result means the lock is held and the caller must call UnlockComposite; each null
// return leaves nothing locked.
uint16_t* LockClearedComposite() {
  jDib16* image = CompositionImage;
  if (image == nullptr) return nullptr;
  uint32_t pitch = 0;
  uint8_t* pixels = image->Lock(&pitch);
  constexpr size_t kBytes = static_cast<size_t>(kCompositeSide) * kCompositeSide * 2;
  if (pixels == nullptr) return nullptr;
  // Clearing in one run needs rows without padding: a pitch of 512 bytes and 131072 bytes in all.
  if (image->pixels.size() < kBytes || pitch != kCompositeSide * 2) {
    image->Unlock();
    return nullptr;
  }
  std::memset(pixels, 0, kBytes);
  return reinterpret_cast<uint16_t*>(pixels);
}

void UnlockComposite() {
  if (CompositionImage != nullptr) CompositionImage->Unlock();
}

void BlitBodyIntoComposite(jSpriteFrame& body, uint16_t* buffer) {
  jDib16* image = body.image ? GetSpriteImageTexturePort().TextureOf(body.image.get()) : nullptr;
  if (image == nullptr) return;
  uint32_t pitch = 0;
  uint8_t* pixels = image->Lock(&pitch);
  if (pixels == nullptr) return;
  const int32_t w = image->textureWidth;
  const int32_t h = image->textureHeight;
  // The image is placed by its centre: width 64 with offsetX 10 puts the left edge at kFootX - 22.
  const int32_t left = image->offsetX - w / 2 + CSpriteInstance::kFootX;
  const int32_t top = image->offsetY - h / 2 + CSpriteInstance::kFootY;
  // Only what the lock really holds is read.
  const bool whole =
      w > 0 && h > 0 &&
      image->pixels.size() >= static_cast<uint64_t>(pitch) * static_cast<uint64_t>(h);
  // The pixel format is inferred from the buffer size: 64 x 32 pixels in 8192 bytes give 4. A
  // buffer that is too short gives 0, so neither branch below runs.
  const uint64_t bytesPerPixel = whole ? image->pixels.size() / (static_cast<uint64_t>(w) * h) : 0;
  if (whole && bytesPerPixel == 4 && pitch >= static_cast<uint32_t>(w) * 4) {
    // The 32-bit blit is passed no pitch, so the rows are first packed together without padding.
    std::vector<uint32_t> words(static_cast<size_t>(w) * h);
    for (int32_t row = 0; row < h; ++row)
      std::memcpy(words.data() + static_cast<size_t>(row) * w,
                  pixels + static_cast<size_t>(row) * pitch, static_cast<size_t>(w) * 4);
    BlitARGB32To565(buffer, kCompositeSide, kCompositeSide, words.data(), w, h, left, top, 0);
  } else if (whole && bytesPerPixel == 2 && pitch / 2 >= static_cast<uint32_t>(w)) {
    Blit16(buffer, static_cast<int32_t>(pitch / 2), kCompositeSide, kCompositeSide,
           reinterpret_cast<const uint16_t*>(pixels), w, h, left, top, 0);
  }
  // Reached for every format, so an image that matched neither branch is unlocked too.
  image->Unlock();
}

bool TrailScreenPoint(const jObject& o, const Rect& view, int32_t px, int32_t py, int32_t* sx,
                      int32_t* sy) {
  const MotionFrame* rec = o.GetCurrentFrameRec();
  if (rec == nullptr) return false;
  int32_t ox = rec->x0;
  int32_t oy = rec->y0;
  // Any layer other than 1 or 2 keeps the first pair. The offset is scaled, mirrored by direction
  // in x only, and truncated toward zero: x0 10, scale 1.5, direction -1 and px 400 give 385.
  if (o.frameLayer == 1) {
    ox = rec->x1;
    oy = rec->y1;
  } else if (o.frameLayer == 2) {
    ox = rec->x2;
    oy = rec->y2;
  }
  *sx = px + static_cast<int32_t>(std::trunc(ox * o.GetScale() * o.GetDirection()));
  *sy = py + static_cast<int32_t>(std::trunc(oy * o.GetScale()));
  // Other draw modes hold world positions, so the view's corner is subtracted to reach the screen.
  if (o.drawMode != kDrawModeScreen) {
    *sx -= view.left;
    *sy -= view.top;
  }
  return true;
}

}  // namespace vaelmoor
