// The local player's composited draw: the body and its pieces painted opaquely into the shared
// 16-bit image, which is then drawn once with the wanted alpha, after the afterimage copies.

#include <cmath>

#include "core/one_of.h"
#include "core/screen_size.h"
#include "device/device_state.h"
#include "device/jdib16.h"
#include "objects/avatar_composite.h"
#include "objects/avatar_list_tint.h"
#include "objects/my_player_object.h"
#include "objects/object_map_port.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// Both ends of the range count as hats.
bool IsHatItem(uint32_t id) {
  return id >= 8610000u && id <= 8689999u;
}

}  // namespace

void jObject_MyPlayer::DrawComposited(const Rect& view, uint32_t colour, uint8_t trail) {
  DrawAura(view, static_cast<int32_t>(colour), true);
  // Both layers are synced before DrawCompositeBody, which reads them from m_layers while it
  // builds the picture.
  SyncEquipLayer(kLayerMantle);
  SyncEquipLayer(kLayerHairAccessory);
  DrawCompositeBody(view, colour, trail);
}

// Works in three stages: reject a figure that cannot be seen, paint the pieces back to front into
// the locked image, then unlock it and draw it to the screen. The early returns all come before
// the image is successfully locked; a new return between lock and unlock would have to unlock
// first.
void jObject_MyPlayer::DrawCompositeBody(const Rect& view, uint32_t colour, uint8_t trail) {
  // Runs ahead of the visibility tests, so the attached effects are placed even when the body is
  // not drawn.
  PlaceAttachedEffects(x, y, 40.0, -64.0);
  jSpriteFrame* body = GetCurrentSpriteFrame();
  if (body == nullptr) return;
  int32_t sx = 0;
  int32_t sy = 0;
  int32_t ox = 0;
  int32_t oy = 0;
  if (!GetDrawPosAndOffset(view, &sx, &sy, &ox, &oy)) return;
  // The half sizes come from the unrotated frame, so a turned figure skips this test. A frame 100
  // wide at scale 1.5 gives w = 75, and the figure is dropped from sx = -75 leftward or from 75
  // past the right edge.
  if (GetAngle() == 0.0f) {
    SpriteRect r;
    if (body->GetRect(&r)) {
      const auto w = static_cast<int32_t>(GetScale() * ((r.right - r.left) / 2));
      const auto h = static_cast<int32_t>(GetScale() * ((r.bottom - r.top) / 2));
      if (sx <= -w || sx >= GetScreenWidth() + w || sy <= -h || sy >= GetScreenHeight() + h) return;
    }
  }
  uint16_t* pixels = LockClearedComposite();
  if (pixels == nullptr) return;
  AvatarComposer c(view, colour, pixels);

  const int32_t m = GetMotion();
  CSpriteInstance& weapon = m_layers[kLayerWeapon];
  CSpriteInstance& weapon2 = m_layers[kLayerWeapon2];
  CSpriteInstance& weaponAcc = m_layers[kLayerWeaponAccessory];
  CSpriteInstance& mantle = m_layers[kLayerMantle];
  CSpriteInstance& hair = m_layers[kLayerHair];
  CSpriteInstance& face2 = m_layers[kLayerFace2];
  CSpriteInstance& extra = m_layers[kLayerTransform];
  CSpriteInstance& hairAcc = m_layers[kLayerHairAccessory];
  // For this id range the weapon is left out in motion 19 while m_fishingState is 0 and in motion
  // 10 while m_riding is 1. The flag also skips the accessory and the second weapon, as it guards
  // the weaponPass calls.
  const bool weaponHidden = weapon.value >= 8090011u && weapon.value <= 8090020u &&
                            ((m_fishingState == 0 && m == 19) || (m_riding == 1 && m == 10));
  const bool soulLook = m_soulForm != 0;
  const bool soulShown = m_soulPartsHidden == 0;
  const bool extraShown = m_nModeCode == 3;
  const bool accOn = weaponAcc.b0 != 0;
  // The weapon of keys -6 and 14 and of key -2: the accessory and the plain weapon are the
  // see-through list's pieces, the second weapon always goes into the image.
  const auto weaponPass = [&](int32_t key, bool accessoryNeedsFrame) {
    if (accOn && (!accessoryNeedsFrame || weaponAcc.GetSpriteFrame() != nullptr))
      c.ListedByOwnItem(weaponAcc, key);
    else if (weapon2.b0 != 0)
      c.Composed(weapon2, key);
    else
      c.ListedByOwnItem(weapon, key);
  };

  // The keys rise from back to front, and those below zero must be handled before the body is
  // copied in. A layer can take part more than once: the mantle comes at -10 and -4 behind the
  // body and at 8 and 16 in front.
  if (soulLook) {
    ComposeSoulBack(c, *this, extra, soulShown, extraShown);
  } else {
    c.Listed(mantle, -10, mantle.value);
    c.Composed(face2, -9);
    c.Listed(hair, -8, hair.value);
    if (!weaponHidden) weaponPass(-6, true);
    c.Listed(mantle, -4, mantle.value);
    if (!weaponHidden) weaponPass(-2, false);
  }

  // Sits between the negative and the positive keys; moved earlier or later, the body would cover
  // or be covered by the wrong pieces.
  BlitBodyIntoComposite(*body, c.buffer());
  frameLayer = 0;

  if (soulLook) {
    if (soulShown) {
      c.Composed(SoulPartLayer(kSoulEye), 2);
      c.Composed(SoulPartLayer(kSoulDress), 6);
      c.Composed(SoulPartLayer(kSoulFace), 7);
      c.Composed(SoulPartLayer(kSoulMantle), 8);
      c.Composed(SoulPartLayer(kSoulHair), 10);
      c.Composed(SoulPartLayer(kSoulHair2), 12);
      c.Composed(SoulPartLayer(kSoulWeapon), 14);
    }
    // Comes after the soul weapon, which has the same key 14, and does not depend on soulShown.
    if (extraShown) c.Composed(extra, 14);
  } else {
    CSpriteInstance& eye = m_layers[kLayerEye];
    if (eye.b0 != 0) eye.DrawToSurface16(nullptr, 2, m_blinkFrames, 0, c.buffer(), 0, 0, 0);
    c.Composed(face2, 4);
    c.Composed(m_layers[kLayerFace], 5);
    // One dress layer is painted here: the second, when present, takes the place of the first.
    c.Composed(m_layers[kLayerDress2].b0 != 0 ? m_layers[kLayerDress2] : m_layers[kLayerDress], 6);
    c.Composed(face2, 7);
    c.Listed(mantle, 8, mantle.value);
    // These four hair ids go through Listed at key 10 where other hair is composed; the pass at
    // key 12 is the same for all hair.
    const bool lightHair =
        IsOneOf(static_cast<int32_t>(hair.value), {8650321, 8650322, 8612521, 8612522});
    if (lightHair)
      c.Listed(hair, 10, hair.value);
    else
      c.Composed(hair, 10);
    c.Listed(hair, 12, hair.value);
    if (!weaponHidden) {
      // The plain weapon is painted here at the rod angle even when the accessory or the second
      // weapon takes the pass at 14.
      if (weapon.b0 != 0) weapon.DrawToSurface16B(nullptr, 13, m_rodAngle, 0, c.buffer(), 0, 0, 0);
      weaponPass(14, true);
    }
    // A hair layer holding a hat id suppresses the hair accessory.
    if (!IsHatItem(hair.value) && hairAcc.b0 != 0) {
      // An accessory with a list flag of 0 or more is drawn with the view through DrawScaled and
      // does not go into the shared image.
      if (AvatarListFlag(hairAcc.value) >= 0)
        hairAcc.DrawScaled(view, 15, colour, 0.0f);
      else
        c.Composed(hairAcc, 15);
    }
    c.Listed(mantle, 16, mantle.value);
  }
  // Ends the pixel writes; the DrawEx calls below use the finished image.
  UnlockComposite();

  jDib16* image = CompositionImage;
  if (trail != 0) {
    // Counts down with a signed index, so an empty trail is skipped and lower entries are drawn
    // over higher ones.
    for (int32_t i = static_cast<int32_t>(m_trail.size()) - 1; i >= 0; --i) {
      const PlayerTrailEntry& t = m_trail[static_cast<size_t>(i)];
      int32_t tx = 0;
      int32_t ty = 0;
      if (!GetFramePoint(view, &tx, &ty, t.x, t.y)) continue;
      // The entry's alpha replaces the top byte of the figure's colour: alpha 0x80 with colour
      // 0xFFFFFFFF gives 0x80FFFFFF.
      const uint32_t tint = (uint32_t{t.alpha} << 24) | (static_cast<uint32_t>(color) & 0xFFFFFFu);
      image->DrawEx(tx - CSpriteInstance::kFootX, ty - CSpriteInstance::kFootY, GetDirection(),
                    GetScale(), GetAngle(), tint, 0.0f, 0.0f);
    }
  }
  // Drawn last so that the figure lies over its afterimages.
  image->DrawEx(sx - CSpriteInstance::kFootX, sy - CSpriteInstance::kFootY, GetDirection(),
                GetScale(), GetAngle(), colour, 0.0f, 0.0f);
}

void jObject_MyPlayer::UpdateTrail() {
  int32_t sx = 0;
  int32_t sy = 0;
  // The coordinates are thrown away and the result alone counts: without a draw position the trail
  // is not stepped.
  if (!GetDrawPos(GetObjectMapPort().GetViewRect(), &sx, &sy)) return;
  StepTrail(m_trail, m_trailTick, GetX(), GetY());
}

bool jObject_MyPlayer::GetFramePoint(const Rect& view, int32_t* x, int32_t* y, int32_t baseX,
                                     int32_t baseY) const {
  return TrailScreenPoint(*this, view, baseX, baseY, x, y);
}

}  // namespace vaelmoor
