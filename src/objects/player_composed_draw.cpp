// Another player's composed draw: every piece of the avatar drawn into one 16-bit image that is
// then drawn once (and along the afterimage trail), so a translucent character's own pieces do
// not show through one another.

#include <cmath>
#include <cstring>
#include <vector>

#include "core/id_bands.h"
#include "core/screen_size.h"
#include "device/blitters16.h"
#include "device/device_state.h"
#include "device/jdib16.h"
#include "device/sprite_image_texture_port.h"
#include "objects/avatar_list_tint.h"
#include "objects/object_map_port.h"
#include "objects/player_object.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

constexpr int32_t kSide = CSpriteInstance::kSurfaceSize;
constexpr int32_t kFootX = CSpriteInstance::kFootX;
constexpr int32_t kFootY = CSpriteInstance::kFootY;
constexpr uint8_t kTrailAlpha = 220;
constexpr uint8_t kTrailFadeStep = 5;

// One avatar piece into the image, or (the see-through list's flag-0 items) straight onto the
// screen under the image.
class Composer {
 public:
  Composer(const Rect& view, uint32_t colour, uint16_t* buffer)
      : view_(view), colour_(colour), buffer_(buffer) {}

  void Composed(CSpriteInstance& layer, int32_t code) {
    if (layer.b0 != 0) layer.DrawToSurface16Ex(&view_, code, 0, buffer_, 0, 0, 0);
  }
  // The see-through rule on `item`: listed with flag 0 it is drawn on the screen.
  void Listed(CSpriteInstance& layer, int32_t code, uint32_t item) {
    if (layer.b0 == 0) return;
    if (AvatarListFlag(item) == 0) {
      layer.DrawScaled(view_, code, colour_, 0.0f);
    } else {
      layer.DrawToSurface16Ex(&view_, code, 0, buffer_, 0, 0, 0);
    }
  }
  void ListedByOwnItem(CSpriteInstance& layer, int32_t code) { Listed(layer, code, layer.value); }
  uint16_t* buffer() const { return buffer_; }

 private:
  const Rect& view_;
  uint32_t colour_;
  uint16_t* buffer_;
};

// The body frame's image copied with its colour key: 16-bit pixels as they are, 32-bit ones
// converted as the avatar pieces are.
void BlitBody(jSpriteFrame& body, uint16_t* buffer) {
  jDib16* image = body.image ? GetSpriteImageTexturePort().TextureOf(body.image.get()) : nullptr;
  if (image == nullptr) return;
  uint32_t pitch = 0;
  uint8_t* pixels = image->Lock(&pitch);
  if (pixels == nullptr) return;
  const int32_t w = image->textureWidth;
  const int32_t h = image->textureHeight;
  const int32_t left = image->offsetX - w / 2 + kFootX;
  const int32_t top = image->offsetY - h / 2 + kFootY;
  // Only what the lock really holds is read.
  const bool whole =
      w > 0 && h > 0 &&
      image->pixels.size() >= static_cast<uint64_t>(pitch) * static_cast<uint64_t>(h);
  const uint64_t bytesPerPixel = whole ? image->pixels.size() / (static_cast<uint64_t>(w) * h) : 0;
  if (whole && bytesPerPixel == 4 && pitch >= static_cast<uint32_t>(w) * 4) {
    std::vector<uint32_t> words(static_cast<size_t>(w) * h);
    for (int32_t row = 0; row < h; ++row)
      std::memcpy(words.data() + static_cast<size_t>(row) * w,
                  pixels + static_cast<size_t>(row) * pitch, static_cast<size_t>(w) * 4);
    BlitARGB32To565(buffer, kSide, kSide, words.data(), w, h, left, top, 0);
  } else if (whole && bytesPerPixel == 2 && pitch / 2 >= static_cast<uint32_t>(w)) {
    Blit16(buffer, static_cast<int32_t>(pitch / 2), kSide, kSide,
           reinterpret_cast<const uint16_t*>(pixels), w, h, left, top, 0);
  }
  image->Unlock();
}

}  // namespace

void jObject_Player::DrawAvatarBlended(const Rect& view, uint32_t colour, uint8_t withTrail) {
  DrawGroundEffect(view, colour);
  SyncMantleLayer();
  SyncHairAccessoryLayer();
  DrawAvatarComposed(view, colour, withTrail);
}

void jObject_Player::DrawAvatarComposed(const Rect& view, uint32_t colour, uint8_t withTrail) {
  PlaceAttachedEffects();
  if (m_attachedEffectA != nullptr && m_attachedEffectA->typeId >= 6000000 &&
      m_attachedEffectA->typeId <= 6999999)
    m_attachedEffectA->SetPos(x + direction * 40.0, y - 64.0);

  jSpriteFrame* body = GetCurrentSpriteFrame();
  if (body == nullptr) return;
  int32_t sx = 0;
  int32_t sy = 0;
  int32_t ox = 0;
  int32_t oy = 0;
  if (!GetDrawPos(view, &sx, &sy) || !GetFramePointOffset(&ox, &oy)) return;
  if (GetAngle() == 0.0f) {
    SpriteRect r;
    if (body->GetRect(&r)) {
      const auto hw = static_cast<int32_t>((r.right - r.left) / 2 * scale);
      const auto hh = static_cast<int32_t>((r.bottom - r.top) / 2 * scale);
      if (sx <= -hw || sx >= GetScreenWidth() + hw || sy <= -hh || sy >= GetScreenHeight() + hh)
        return;
    }
  }
  jDib16* image = CompositionImage;
  uint32_t pitch = 0;
  uint8_t* pixels = image != nullptr ? image->Lock(&pitch) : nullptr;
  constexpr size_t kBytes = static_cast<size_t>(kSide) * kSide * 2;
  if (pixels == nullptr || image->pixels.size() < kBytes || pitch != kSide * 2) return;
  std::memset(pixels, 0, kBytes);
  Composer c(view, colour, reinterpret_cast<uint16_t*>(pixels));

  bool soulPath = m_rideMode == 3 || m_soulForm != 0;
  if (m_rideMode == 3 && m_transformKind == 6) soulPath = false;
  CSpriteInstance& weapon = Layer(kWeaponLayer);
  CSpriteInstance& weaponAcc = Layer(kWeaponAccLayer);
  CSpriteInstance& mantle = Layer(kMantleLayer);
  CSpriteInstance& hair = Layer(kHairLayer);
  CSpriteInstance& face2 = Layer(kFace2Layer);
  CSpriteInstance& transform = Layer(kTransformLayer);
  CSpriteInstance& hairAcc = Layer(kHairAccessoryLayer);
  const bool rod = InBand(weapon.value, 8090011, 8090020) &&
                   ((m_fishingState == 0 && motion == 19) || (m_riding == 1 && motion == 10));
  const bool transformShown = m_rideMode == 3;
  const bool soulShown = m_soulPartsHidden == 0;
  CSpriteInstance& outerWeapon =
      weaponAcc.b0 != 0 && (weaponAcc.GetSpriteFrame() != nullptr || IsAccessoryWeaponKind())
          ? weaponAcc
          : weapon;
  CSpriteInstance& innerWeapon = weaponAcc.b0 != 0 ? weaponAcc : weapon;
  // The hair accessory's item decides both of its rules: listed (either flag), the hair's
  // code-12 parts go to the screen and the accessory is drawn there with code 12.
  const bool accessoryListed = AvatarListFlag(hairAcc.value) >= 0;

  if (soulPath) {
    if (soulShown) {
      c.Composed(SoulPartLayer(kSoulMantle), -10);
      c.Composed(SoulPartLayer(kSoulWeapon), -2);
    }
    if (transformShown) {
      c.Composed(transform, -6);
      c.Composed(transform, -2);
    }
  } else {
    c.Listed(mantle, -10, mantle.value);
    c.Composed(face2, -9);
    c.Listed(hair, -8, hair.value);
    if (!rod) c.ListedByOwnItem(outerWeapon, -6);
    c.Listed(mantle, -4, mantle.value);
    if (!rod) c.ListedByOwnItem(innerWeapon, -2);
  }

  BlitBody(*body, c.buffer());
  frameLayer = 0;

  if (soulPath) {
    if (soulShown) {
      c.Composed(SoulPartLayer(kSoulEye), 2);
      c.Composed(SoulPartLayer(kSoulDress), 6);
      c.Composed(SoulPartLayer(kSoulFace), 7);
      c.Composed(SoulPartLayer(kSoulMantle), 7);
      c.Composed(SoulPartLayer(kSoulHair), 10);
      c.Composed(SoulPartLayer(kSoulHair2), 12);
      c.Composed(SoulPartLayer(kSoulWeapon), 14);
    }
    if (transformShown) c.Composed(transform, 14);
  } else {
    CSpriteInstance& eye = Layer(kEyeLayer);
    if (eye.b0 != 0) eye.DrawToSurface16(nullptr, 2, m_blinkFrames, 0, c.buffer(), 0, 0, 0);
    c.Composed(face2, 4);
    c.Composed(Layer(kFaceLayer), 5);
    c.Composed(Layer(kDressLayer), 6);
    c.Composed(face2, 7);
    c.Listed(mantle, 8, mantle.value);
    c.Listed(hair, 10, hair.value);
    if (accessoryListed) {
      if (hair.b0 != 0) hair.DrawScaled(view, 12, colour, 0.0f);
    } else {
      c.Composed(hair, 12);
    }
    if (!rod) {
      if (weapon.b0 != 0) weapon.DrawToSurface16B(nullptr, 13, m_rodAngle, 0, c.buffer(), 0, 0, 0);
      CSpriteInstance& front =
          weaponAcc.b0 != 0 && weaponAcc.GetSpriteFrame() != nullptr ? weaponAcc : weapon;
      c.ListedByOwnItem(front, 14);
    }
    if (!InBand(hair.value, 8610000, 8689999) && hairAcc.b0 != 0) {
      if (accessoryListed) {
        hairAcc.DrawScaled(view, 12, colour, 0.0f);
      } else {
        c.Composed(hairAcc, 15);
      }
    }
    c.Listed(mantle, 16, mantle.value);
  }
  // The front pieces are in the image too before it goes up.
  image->Unlock();

  if (withTrail != 0) {
    for (int32_t i = static_cast<int32_t>(m_trail.size()) - 1; i >= 0; --i) {
      const PlayerTrailEntry& t = m_trail[static_cast<size_t>(i)];
      int32_t tx = 0;
      int32_t ty = 0;
      if (!GetAfterimageScreenPos(view, &tx, &ty, t.x, t.y)) continue;
      image->DrawEx(tx - kFootX, ty - kFootY, GetDirection(), GetScale(), GetAngle(),
                    (uint32_t{t.alpha} << 24) | (colour & 0xFFFFFFu), 0.0f, 0.0f);
    }
  }
  image->DrawEx(sx - kFootX, sy - kFootY, direction, scale, angle, colour, 0.0f, 0.0f);
}

void jObject_Player::UpdateAfterimage() {
  int32_t sx = 0;
  int32_t sy = 0;
  if (!GetDrawPos(GetObjectMapPort().GetViewRect(), &sx, &sy)) return;
  FadeTrail(m_trail);
  const size_t stamp = static_cast<size_t>(m_trailTick >> 2);
  if ((m_trailTick & 3) == 3 && stamp < m_trail.size()) {
    PlayerTrailEntry& t = m_trail[stamp];
    t.x = static_cast<int32_t>(GetX());
    t.y = static_cast<int32_t>(GetY());
    t.alpha = kTrailAlpha;
    t.fadeStep = kTrailFadeStep;
  }
  m_trailTick = m_trailTick >= 24 ? 0 : static_cast<uint16_t>(m_trailTick + 1);
}

bool jObject_Player::GetAfterimageScreenPos(const Rect& view, int32_t* sx, int32_t* sy, int32_t px,
                                            int32_t py) const {
  const MotionFrame* rec = GetCurrentFrameRec();
  if (rec == nullptr) return false;
  int32_t ox = rec->x0;
  int32_t oy = rec->y0;
  if (frameLayer == 1) {
    ox = rec->x1;
    oy = rec->y1;
  } else if (frameLayer == 2) {
    ox = rec->x2;
    oy = rec->y2;
  }
  *sx = px + static_cast<int32_t>(std::trunc(ox * GetScale() * GetDirection()));
  *sy = py + static_cast<int32_t>(std::trunc(oy * GetScale()));
  if (drawMode != kDrawModeScreen) {
    *sx -= view.left;
    *sy -= view.top;
  }
  return true;
}

}  // namespace vaelmoor
