// Another player's composed draw: every piece of the avatar drawn into one 16-bit image that is
// then drawn once (and along the afterimage trail), so a translucent character's own pieces do
// not show through one another.

#include "core/id_bands.h"
#include "core/screen_size.h"
#include "device/device_state.h"
#include "device/jdib16.h"
#include "objects/avatar_composite.h"
#include "objects/avatar_list_tint.h"
#include "objects/object_map_port.h"
#include "objects/player_object.h"
#include "objects/player_trail.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// The foot point inside the composed image. Taking it off a screen position at the final draw puts
// the avatar's feet on that position.
constexpr int32_t kFootX = CSpriteInstance::kFootX;
constexpr int32_t kFootY = CSpriteInstance::kFootY;

}  // namespace

void jObject_Player::DrawAvatarBlended(const Rect& view, uint32_t colour, uint8_t withTrail) {
  // Drawn straight away and first, so it lies under the image. The two layer updates must come
  // before the composed draw, which reads both layers.
  DrawGroundEffect(view, colour);
  SyncMantleLayer();
  SyncHairAccessoryLayer();
  DrawAvatarComposed(view, colour, withTrail);
}

void jObject_Player::DrawAvatarComposed(const Rect& view, uint32_t colour, uint8_t withTrail) {
  PlaceAttachedEffects();
  // Items of this id band get a place of their own, 40 ahead and 64 up, over the one just given.
  // This stands before the early returns, so the effect is placed even when the avatar is not
  // drawn.
  if (m_attachedEffectA != nullptr && m_attachedEffectA->typeId >= 6000000 &&
      m_attachedEffectA->typeId <= 6999999)
    m_attachedEffectA->SetPos(x + direction * 40.0, y - 64.0);

  jSpriteFrame* body = GetCurrentSpriteFrame();
  if (body == nullptr) return;
  int32_t sx = 0;
  int32_t sy = 0;
  int32_t ox = 0;
  int32_t oy = 0;
  if (!GetDrawPosAndOffset(view, &sx, &sy, &ox, &oy)) return;
  // The screen test uses the upright half size, which does not hold for a turned sprite, so any
  // angle skips it. A body 100 wide at scale 1 is dropped at x -50 or less, or 50 or more past the
  // right edge.
  if (GetAngle() == 0.0f) {
    SpriteRect r;
    if (body->GetRect(&r)) {
      const auto hw = static_cast<int32_t>((r.right - r.left) / 2 * scale);
      const auto hh = static_cast<int32_t>((r.bottom - r.top) / 2 * scale);
      if (sx <= -hw || sx >= GetScreenWidth() + hw || sy <= -hh || sy >= GetScreenHeight() + hh)
        return;
    }
  }
  // From a successful lock to `UnlockComposite` there must be no return, or the image would stay
  // locked; the early exits all come before it.
  uint16_t* pixels = LockClearedComposite();
  if (pixels == nullptr) return;
  jDib16* image = CompositionImage;
  AvatarComposer c(view, colour, pixels);

  bool soulPath = m_rideMode == 3 || m_soulForm != 0;
  // Transform kind 6 in ride mode 3 takes the ordinary path, even when a soul form is set.
  if (m_rideMode == 3 && m_transformKind == 6) soulPath = false;
  CSpriteInstance& weapon = Layer(kWeaponLayer);
  CSpriteInstance& weaponAcc = Layer(kWeaponAccLayer);
  CSpriteInstance& mantle = Layer(kMantleLayer);
  CSpriteInstance& hair = Layer(kHairLayer);
  CSpriteInstance& face2 = Layer(kFace2Layer);
  CSpriteInstance& transform = Layer(kTransformLayer);
  CSpriteInstance& hairAcc = Layer(kHairAccessoryLayer);
  // Hides the weapon pieces for items of this band in two cases: motion 19 while not fishing, and
  // motion 10 while riding.
  const bool rod = InBand(weapon.value, 8090011, 8090020) &&
                   ((m_fishingState == 0 && motion == 19) || (m_riding == 1 && motion == 10));
  const bool transformShown = m_rideMode == 3;
  const bool soulShown = m_soulPartsHidden == 0;
  // The outer piece falls back to the main weapon when the accessory has no frame, unless its kind
  // is an accessory weapon. The inner piece below takes an active accessory without asking for a
  // frame.
  CSpriteInstance& outerWeapon =
      weaponAcc.b0 != 0 && (weaponAcc.GetSpriteFrame() != nullptr || IsAccessoryWeaponKind())
          ? weaponAcc
          : weapon;
  CSpriteInstance& innerWeapon = weaponAcc.b0 != 0 ? weaponAcc : weapon;
  // The hair accessory's item decides both of its rules: listed (either flag), the hair's
  // code-12 parts go to the screen and the accessory is drawn there with code 12.
  const bool accessoryListed = AvatarListFlag(hairAcc.value) >= 0;

  if (soulPath) {
    ComposeSoulBack(c, *this, transform, soulShown, transformShown);
  } else {
    // Later pieces cover earlier ones, so the order of the calls is the depth order: codes -10 to
    // -2 lie behind the body, codes 2 to 16 in front of it.
    c.Listed(mantle, -10, mantle.value);
    c.Composed(face2, -9);
    c.Listed(hair, -8, hair.value);
    if (!rod) c.ListedByOwnItem(outerWeapon, -6);
    c.Listed(mantle, -4, mantle.value);
    if (!rod) c.ListedByOwnItem(innerWeapon, -2);
  }

  BlitBodyIntoComposite(*body, c.buffer());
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
      // Code 13 is drawn apart from the other weapon pieces because it takes the rod's angle.
      if (weapon.b0 != 0) weapon.DrawToSurface16B(nullptr, 13, m_rodAngle, 0, c.buffer(), 0, 0, 0);
      CSpriteInstance& front =
          weaponAcc.b0 != 0 && weaponAcc.GetSpriteFrame() != nullptr ? weaponAcc : weapon;
      c.ListedByOwnItem(front, 14);
    }
    // Hair items of this band suppress the hair accessory, whichever way it would be drawn.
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
  UnlockComposite();

  if (withTrail != 0) {
    // Runs from the last entry to the first, so entry 0 lies on top of the others and the avatar
    // itself, drawn afterwards, on top of them all. An entry without a screen point is skipped and
    // the rest go on.
    for (int32_t i = static_cast<int32_t>(m_trail.size()) - 1; i >= 0; --i) {
      const PlayerTrailEntry& t = m_trail[static_cast<size_t>(i)];
      int32_t tx = 0;
      int32_t ty = 0;
      if (!GetAfterimageScreenPos(view, &tx, &ty, t.x, t.y)) continue;
      // The entry's alpha replaces the top byte of the colour: alpha 0x40 with colour 0xFFAABBCC
      // gives 0x40AABBCC.
      image->DrawEx(tx - kFootX, ty - kFootY, GetDirection(), GetScale(), GetAngle(),
                    (uint32_t{t.alpha} << 24) | (colour & 0xFFFFFFu), 0.0f, 0.0f);
    }
  }
  image->DrawEx(sx - kFootX, sy - kFootY, direction, scale, angle, colour, 0.0f, 0.0f);
}

void jObject_Player::UpdateAfterimage() {
  int32_t sx = 0;
  int32_t sy = 0;
  // The call serves as a visibility test and its coordinates are not used further; while it fails,
  // the trail does not advance.
  if (!GetDrawPos(GetObjectMapPort().GetViewRect(), &sx, &sy)) return;
  StepTrail(m_trail, m_trailTick, GetX(), GetY());
}

bool jObject_Player::GetAfterimageScreenPos(const Rect& view, int32_t* sx, int32_t* sy, int32_t px,
                                            int32_t py) const {
  // The helper takes the world point before the two results, the reverse of this method's own
  // order.
  return TrailScreenPoint(*this, view, px, py, sx, sy);
}

}  // namespace vaelmoor
