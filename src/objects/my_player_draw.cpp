// The local player's draw: the layers behind the body by draw key, the body, the layers in front.

#include <initializer_list>
#include <utility>

#include "core/app_globals.h"
#include "core/one_of.h"
#include "core/screen_size.h"
#include "gamedata/item_id_rules.h"
#include "gui/cash_shop_port.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "objects/player_own_state_port.h"
#include "objects/position_guard.h"
#include "objects/pulsing_ground_mark.h"
#include "objects/special_costume_port.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// Draw runs the whole pass: it finds the screen position, leaves early when nothing would show,
// then draws rest effects and ground aura, syncs the equipment layers and places the attached
// effects. After that the order of calls is the depth order, with negative keys before the body
// and positive keys after it. A soul look takes its own branch on both sides of the body and
// returns before the normal costume. The item icon and the arrow use state that the fishing and
// motion code sets elsewhere.
bool IsFishingRod(uint32_t id) {
  return id >= 8090011u && id <= 8090020u;
}

// Tested against the hair layer's value: an id in this range, both ends included, keeps the hair
// accessory at key 15 from being drawn.
bool IsHat(uint32_t id) {
  return id >= 8610000u && id <= 8689999u;
}

// A layer can be switched on through b0 and still have no frame to show, so the weapon choices in
// Draw test both.
bool HasFrame(const CSpriteInstance& layer) {
  return layer.GetSpriteFrame() != nullptr;
}

// Frame 0 of an effect sprite, unmirrored and unscaled, when the sprite has a frame.
void DrawEffectFrame0(int32_t effect, int32_t x, int32_t y) {
  jSprite* sprite = LoadEffectSprite(effect);
  if (sprite == nullptr || sprite->frameCount < 1) return;
  sprite->DrawFrameEx2(0, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

// The frame of the arrow sprite for an equipment motion code; the default point unless the code
// moves it.
int32_t ArrowFrame(int32_t code, int32_t weaponClass) {
  if (code == 1182) return 25;
  // Integer division gives two neighbouring codes one frame: 10001 and 10002 both yield 34, 10003
  // yields 35.
  if (code >= 10001 && code <= 10999) return (code - 10001) / 2 + 34;
  // Codes pair up here too, so 1160 and 1161 yield 14. Code 1196 is the exception: it takes 27
  // where the formula would give 32.
  if (code >= 1160 && code <= 1200) return code == 1196 ? 27 : (code - 1160) / 2 + 14;
  return weaponClass - 1121;
}

}  // namespace

// B is placed first and C is stacked above it, so the height of C depends on whether B's type is
// listed. A is independent of both.
void jObject_MyPlayer::PlaceAttachedEffects(double px, double py, double sideDx, double sideDy) {
  const bool soul = m_soulForm != 0;
  const bool listedBase = m_attachedEffectB != nullptr && IsListedId(m_attachedEffectB->typeId);
  if (m_attachedEffectB != nullptr)
    m_attachedEffectB->SetPos(px, soul && listedBase ? py - 60.0 : py);
  if (m_attachedEffectC != nullptr) {
    // With a soul form and a listed B, B sits 60 above the character and C 110. Without the soul
    // form B stays at py and C rises 40, or 0 when B is absent or unlisted.
    const double up = soul ? (listedBase ? 110.0 : 60.0) : (listedBase ? 40.0 : 0.0);
    m_attachedEffectC->SetPos(px, py - up);
  }
  if (m_attachedEffectA != nullptr) {
    const int32_t t = m_attachedEffectA->typeId;
    // Only this id range hangs at the side, mirrored by facing. With Draw's 43 and -62, a
    // character facing left gets the effect 43 to the left and 62 higher.
    if (t >= 6000000 && t <= 6999999) {
      m_attachedEffectA->SetPos(px + GetDirection() * sideDx, py + sideDy);
    } else {
      m_attachedEffectA->SetPos(px, py);
    }
  }
}

void jObject_MyPlayer::Draw(const Rect& view, int32_t colour) {
  PositionGuard guard(*this);
  const double storedX = x;
  const double storedY = y;
  const int32_t m = GetMotion();
  const int32_t f = GetFrame();
  const double d = GetDirection();
  // Frames 3 and 4 pull the body back against its facing by 10 and then 5 units. This must come
  // before GetDrawPos so that sx includes the shift.
  if (m_nUseSkillId == 31406 && m == 12) {
    if (f == 3) x += -10.0 * d;
    if (f == 4) x += -5.0 * d;
  }
  int32_t sx = 0;
  int32_t sy = 0;
  if (!GetDrawPos(view, &sx, &sy)) return;
  jSpriteFrame* body = GetCurrentSpriteFrame();
  if (body == nullptr) return;
  // The cull uses half the unrotated frame size, so a turned body skips it. At scale 1 a frame 100
  // wide is dropped once sx reaches -50 or the screen width plus 50. A dropped body also skips the
  // layer sync and the effect placement below.
  if (GetAngle() == 0.0f) {
    SpriteRect r;
    if (body->GetRect(&r)) {
      const int32_t w = static_cast<int32_t>(GetScale() * ((r.right - r.left) / 2));
      const int32_t h = static_cast<int32_t>(GetScale() * ((r.bottom - r.top) / 2));
      if (sx <= -w || sx >= GetScreenWidth() + w || sy <= -h || sy >= GetScreenHeight() + h) return;
    }
  }

  if (m == 19) DrawRestEffects(sx, sy);
  DrawAura(view, colour, false);

  // Relies on the enum order: every layer from kLayerDress up to the count is synced. It has to
  // precede the reads of weapon, mantle and hair values further down.
  for (int32_t i = kLayerDress; i < kMyPlayerLayerCount; ++i)
    SyncEquipLayer(static_cast<MyPlayerLayer>(i));
  if (m_soulForm != 0) SyncAvatarParts();
  // The attached effects follow the character, from where it stands (not the lunge's shift).
  PlaceAttachedEffects(storedX, storedY, 43.0, -62.0);

  CSpriteInstance& weapon = m_layers[kLayerWeapon];
  CSpriteInstance& weapon2 = m_layers[kLayerWeapon2];
  CSpriteInstance& weaponAcc = m_layers[kLayerWeaponAccessory];
  CSpriteInstance& mantle = m_layers[kLayerMantle];
  CSpriteInstance& hair = m_layers[kLayerHair];
  CSpriteInstance& face2 = m_layers[kLayerFace2];
  const uint32_t own = static_cast<uint32_t>(colour);
  // Only a fishing rod is ever hidden: in motion 19 while no fishing is under way, and in motion
  // 10 while m_riding is 1.
  const bool weaponHidden = IsFishingRod(weapon.value) &&
                            ((m_fishingState == 0 && m == 19) || (m_riding == 1 && m == 10));
  // The soul look draws the soul-warrior parts instead of the costume; the transform layer
  // shows with mode code 3.
  const bool soulLook = m_nModeCode == 3 || m_soulForm != 0 ||
                        (GetCashShopPort().CashShopOpen() && m_soulPartsHidden != 0);
  // A special costume's mantle turns a degree a frame.
  const float spin =
      GetSpecialCostumePort().IsSpecialCostumeItem(static_cast<int32_t>(mantle.value))
          ? static_cast<float>(UpdateFrameCounter % 360 + 1)
          : 0.0f;
  const bool listedWeapon = IsListedWeaponEquipped();
  const bool extraShown = m_nModeCode == 3;

  // The weapon-kind draws of keys -2 and 14 glow; the layer's colour is put back after each.
  auto glowing = [&](CSpriteInstance& layer, int32_t key) {
    const uint32_t kept = layer.colour;
    BeginWeaponGlow();
    layer.DrawScaled(view, key, own, 0.0f);
    layer.colour = kept;
    EndWeaponGlow();
  };
  const bool accOn = weaponAcc.b0 != 0;
  // The three choices differ when the accessory is on but has no frame. With a listed weapon and
  // weapon2 also on, A and B still take the accessory while C takes weapon2. Without a listed
  // weapon, A moves to weapon2 as well.
  CSpriteInstance& choiceA = (accOn && HasFrame(weaponAcc)) || (accOn && listedWeapon) ? weaponAcc
                             : weapon2.b0 != 0                                         ? weapon2
                                                                                       : weapon;
  CSpriteInstance& choiceB = accOn ? weaponAcc : weapon2.b0 != 0 ? weapon2 : weapon;
  CSpriteInstance& choiceC = accOn && HasFrame(weaponAcc) ? weaponAcc
                             : weapon2.b0 != 0            ? weapon2
                             : accOn && listedWeapon      ? weaponAcc
                                                          : weapon;

  if (soulLook) {
    // m_soulPartsHidden removes the soul mantle here and all the front parts below, but the soul
    // weapon is drawn either way.
    if (m_soulPartsHidden == 0) SoulPartLayer(kSoulMantle).DrawScaled(view, -10, own, 0.0f);
    SoulPartLayer(kSoulWeapon).DrawScaled(view, -2, own, 0.0f);
    if (extraShown) {
      m_layers[kLayerTransform].DrawScaled(view, -6, own, 0.0f);
      m_layers[kLayerTransform].DrawScaled(view, -2, own, 0.0f);
    }
  } else {
    mantle.DrawScaled(view, -10, own, spin);
    face2.DrawScaled(view, -9, own, 0.0f);
    hair.DrawScaled(view, -8, own, 0.0f);
    if (!weaponHidden) choiceA.DrawScaled(view, -6, own, 0.0f);
    mantle.DrawScaled(view, -4, own, spin);
    if (!weaponHidden) glowing(choiceB, -2);
  }

  // Whatever was drawn above is covered by the body, and whatever follows covers it.
  body->DrawEx2(sx, sy, GetDirection(), GetScale(), GetAngle(), own, 0.0f, 0.0f);
  frameLayer = 0;

  if (soulLook) {
    if (m_soulPartsHidden == 0) {
      static constexpr std::pair<SoulPart, int32_t> kFront[] = {{kSoulEye, 2},   {kSoulDress, 6},
                                                                {kSoulFace, 7},  {kSoulMantle, 8},
                                                                {kSoulHair, 10}, {kSoulHair2, 12}};
      // The table is walked in order, so its rising keys are also the stacking order; a new part
      // belongs at the place its key gives it.
      for (const auto& [part, key] : kFront) SoulPartLayer(part).DrawScaled(view, key, own, 0.0f);
    }
    SoulPartLayer(kSoulWeapon).DrawScaled(view, 14, own, 0.0f);
    if (extraShown) m_layers[kLayerTransform].DrawScaled(view, 14, own, 0.0f);
    DrawArrow(view);
    return;
  }
  m_layers[kLayerEye].DrawAt(view, 2, m_blinkFrames, own);
  face2.DrawScaled(view, 4, own, 0.0f);
  m_layers[kLayerFace].DrawScaled(view, 5, own, 0.0f);
  // The second dress replaces the first whenever it is on; the two are never drawn together.
  CSpriteInstance& dress =
      m_layers[kLayerDress2].b0 != 0 ? m_layers[kLayerDress2] : m_layers[kLayerDress];
  dress.DrawScaled(view, 6, own, 0.0f);
  face2.DrawScaled(view, 7, own, 0.0f);
  mantle.DrawScaled(view, 8, own, spin);
  hair.DrawScaled(view, 10, own, 0.0f);
  hair.DrawScaled(view, 12, own, 0.0f);
  if (!weaponHidden) {
    weapon.DrawRotated(view, 13, m_rodAngle);
    // The caught item goes between the rod and the key 14 weapon draw, and it disappears with them
    // when the weapon is hidden.
    DrawItemIcon(view);
    glowing(choiceC, 14);
  }
  if (!IsHat(hair.value)) m_layers[kLayerHairAccessory].DrawScaled(view, 15, own, 0.0f);
  // Key 16 passes no rotation, unlike the mantle's other keys, so a special costume's mantle does
  // not spin here.
  mantle.DrawScaled(view, 16, own, 0.0f);
  DrawArrow(view);
}

void jObject_MyPlayer::DrawRestEffects(int32_t sx, int32_t sy) const {
  const int32_t id = m_nUseSkillId;
  if (IsOneOf(id, {51101, 51201, 51301, 51401, 51501, 51601}))
    DrawEffectFrame0(2748, sx - 44, sy - 60);
  if (IsOneOf(id, {52101, 52201, 52301, 52401, 52501, 52601}))
    DrawEffectFrame0(2749, sx - 44, sy - 60);
  if (IsOneOf(id, {53101, 53201, 53301, 53401, 53501})) DrawEffectFrame0(2755, sx - 44, sy - 60);
  // This matches by digits, so it overlaps the list below: 23104 / 10000 is 2 and its last digit
  // is 4. That skill draws 2521 and then 2525 over it at the same point.
  if (id / 10000 == 2 && id % 10 == 4) DrawEffectFrame0(2521, sx - 40, sy + 5);
  if (IsOneOf(id, {23104, 23204, 23304, 23404, 23504})) DrawEffectFrame0(2525, sx - 40, sy + 5);
}

// The aura objects are the shared ground-mark animations: A 2241, B 2250, C 2747, D 2759.
void jObject_MyPlayer::DrawAura(const Rect& view, int32_t colour, bool cullUnderlay) {
  if (m_soulForm != 0) return;
  // The letters of field and object differ: m_nAuraD picks GroundMarkObjectC and m_nAuraC picks
  // GroundMarkObjectB, with m_nAuraD winning when both are set.
  jObject* placed = m_nAuraD > 0   ? GroundMarkObjectC.get()
                    : m_nAuraC > 0 ? GroundMarkObjectB.get()
                                   : nullptr;
  if (m_nAuraD > 0 || m_nAuraC > 0) {
    // A missing object ends the draw; it does not fall back to the pulsing marks.
    if (placed == nullptr) return;
    placed->SetPos(x, y);
    placed->Draw(view, colour);
    return;
  }
  // m_nAuraA counts from 0 upward, so only a negative value means none, while m_nAuraB must be
  // exactly 1.
  jObject* pulsing = m_nAuraB == 1   ? GroundMarkObjectD.get()
                     : m_nAuraA >= 0 ? GroundMarkObjectA.get()
                                     : nullptr;
  if (pulsing == nullptr) return;
  // The mark's screen position is taken with the own frame set to 0. The real frame goes back
  // before the early return, or an off-screen player would be left on frame 0.
  const int32_t kept = m_ownFrame;
  m_ownFrame = 0;
  int32_t px = 0;
  int32_t py = 0;
  const bool shown = GetDrawPos(view, &px, &py);
  m_ownFrame = kept;
  if (!shown) return;
  DrawPulsingGroundMark(*pulsing, m_pulseCounter, px, py, cullUnderlay, GetDirection(),
                        static_cast<uint32_t>(colour));
}

void jObject_MyPlayer::DrawItemIcon(const Rect& view) const {
  if (m_catchTimer <= 0 || m_catchItemId <= 0) return;
  jSprite* icon = GetItemIconSprite(m_catchItemId);
  jSpriteFrame* first = SpriteSet::GetFrame(icon, 0);
  if (first == nullptr) return;
  // The icon climbs as the timer runs down, then holds: at 300 the lift is 150, at 120 it is 60,
  // and it stays 60 from there. Since 120 / 2 is also 60, there is no jump.
  const int32_t lift = m_catchTimer < 120 ? 60 : m_catchTimer / 2;
  const auto ix = static_cast<int32_t>(GetX() - view.left + 62 * GetDirection());
  const auto iy = static_cast<int32_t>(GetY() - view.top - 40 + lift);
  SpriteRect r;
  first->GetRect(&r);
  icon->DrawFrameEx(0, ix, iy, 1, 1.0f, m_catchAngle, 0xFFFFFFFFu,
                    static_cast<float>(r.right - r.left) / 3.0f,
                    static_cast<float>(r.bottom - r.top) / 3.0f);
}

void jObject_MyPlayer::DrawArrow(const Rect& view) const {
  const int32_t m = GetMotion();
  const int32_t f = GetFrame();
  if ((m != 29 && m != 30) || f < 1 || f > 3) return;
  jSpriteFrame* first = SpriteSet::GetFrame(ArrowSprite, 0);
  if (first == nullptr) return;
  const int32_t code = GetPlayerOwnStatePort().EquipMotionCode();
  const int32_t d = GetDirection();
  const bool moved = code == 1182;
  const auto ax = static_cast<int32_t>(GetX() - view.left + (moved ? 35 : 20) * d);
  const auto ay = static_cast<int32_t>(GetY() - view.top - (moved ? 40 : 34));
  SpriteRect r;
  // The size comes from frame 0 whichever arrow frame is drawn.
  first->GetRect(&r);
  const int32_t index = ArrowFrame(code, m_nWeaponClass);
  // The index is computed from codes and may have no frame in the sprite, so it is looked up
  // before drawing.
  if (SpriteSet::GetFrame(ArrowSprite, index) == nullptr) return;
  ArrowSprite->DrawFrameEx2(index, ax, ay, GetDirection(), 1.0f, 0.0f, 0xFFFFFFFFu,
                            static_cast<float>(r.right - r.left) / 3.0f,
                            static_cast<float>(r.bottom - r.top) / 3.0f);
}

}  // namespace vaelmoor
