// Another player's direct draw: the layers brought into line with the body, then stacked by
// depth code around the body sprite.

#include <utility>

#include "core/app_globals.h"
#include "core/id_bands.h"
#include "core/one_of.h"
#include "core/screen_size.h"
#include "gamedata/item_id_rules.h"
#include "objects/object_pool_port.h"
#include "objects/object_stage_port.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/position_guard.h"
#include "objects/pulsing_ground_mark.h"
#include "objects/special_costume_port.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"

namespace vaelmoor {

namespace {

// The skill overlay of the rest motion: its effect sprite and offset; 0 for none.
struct RestOverlay {
  int32_t effect;
  int32_t dx;
  int32_t dy;
};

// Only an enabled layer takes part in the drawing.
void DrawShown(CSpriteInstance& layer, const Rect& view, int32_t code, uint32_t tint, float angle) {
  if (layer.b0 != 0) layer.DrawScaled(view, code, tint, angle);
}

}  // namespace

// Each row is tested on its own, so one skill can show two overlays: 23104 passes the rule for
// 2521 (23104 / 10000 is 2 and its last digit is 4) and is also listed for 2525.
void jObject_Player::DrawRestOverlays(int32_t sx, int32_t sy) {
  const int32_t id = m_skillId;
  const RestOverlay rows[] = {
      {IsOneOf(id, {51101, 51201, 51301, 51401, 51501, 51601}) ? 2748 : 0, -44, -60},
      {IsOneOf(id, {52101, 52201, 52301, 52401, 52501, 52601}) ? 2749 : 0, -44, -60},
      {IsOneOf(id, {53101, 53201, 53301, 53401, 53501}) ? 2755 : 0, -44, -60},
      {id / 10000 == 2 && id % 10 == 4 ? 2521 : 0, -40, 5},
      {IsOneOf(id, {23104, 23204, 23304, 23404, 23504}) ? 2525 : 0, -40, 5},
  };
  for (const RestOverlay& row : rows) {
    if (row.effect == 0) continue;
    // Only frame 0 is used and the direction is fixed at 1, so neither the overlay nor its offset
    // mirrors when the player turns.
    jSpriteFrame* image = SpriteSet::GetFrame(LoadEffectSprite(row.effect), 0);
    if (image != nullptr)
      image->DrawEx(sx + row.dx, sy + row.dy, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  }
}

void jObject_Player::DrawCatchIcon(const Rect& view) {
  if (m_catchTimer <= 0 || m_catchItemId <= 0) return;
  jSpriteFrame* icon = SpriteSet::GetFrame(GetItemIconSprite(m_catchItemId), 0);
  if (icon == nullptr) return;
  // Screen y grows downward, so a larger value puts the icon lower. A timer of 200 gives 100 and
  // one of 120 gives 60; every smaller timer stays at 60, so the icon settles at y + 20 with no
  // jump between the two cases.
  const int32_t rise = m_catchTimer < 120 ? 60 : m_catchTimer / 2;
  SpriteRect r;
  float pivotX = 0.0f;
  float pivotY = 0.0f;
  // Without a rectangle both pivots stay 0. An icon 96 wide gets a pivot of 32, a third of its
  // width rather than its middle.
  if (icon->GetRect(&r)) {
    pivotX = (r.right - r.left) / 3.0f;
    pivotY = (r.bottom - r.top) / 3.0f;
  }
  icon->DrawEx(static_cast<int32_t>(x + direction * 62.0) - view.left,
               static_cast<int32_t>(y - 40.0 + rise) - view.top, 1, 1.0f, m_catchAngle, 0xFFFFFFFFu,
               pivotX, pivotY);
}

// Gives 0 for a mantle the costume port does not list. Otherwise the angle comes from the shared
// frame counter, 0 giving 1 and 359 giving 360 before it starts again at 1, so all turning mantles
// show the same angle in one frame.
float jObject_Player::MantleSpin() const {
  if (!GetSpecialCostumePort().IsSpecialCostumeItem(
          static_cast<int32_t>(Layer(kMantleLayer).value)))
    return 0.0f;
  return static_cast<float>(UpdateFrameCounter % 360 + 1);
}

void jObject_Player::DrawGroundEffect(const Rect& view, uint32_t tint) {
  if (m_soulForm != 0) return;
  // Mark A is on from 0 upward, B and C only above 0, and D only at exactly 1.
  if (m_groundMarkA < 0 && m_groundMarkD != 1 && m_groundMarkB <= 0 && m_groundMarkC <= 0) return;
  jObject* placed = m_groundMarkC > 0   ? GroundMarkObjectC.get()
                    : m_groundMarkB > 0 ? GroundMarkObjectB.get()
                                        : nullptr;
  // C outranks B, and both outrank the pulsing marks. A chosen mark whose object is missing draws
  // nothing; it does not fall back to the next one.
  if (m_groundMarkC > 0 || m_groundMarkB > 0) {
    if (placed == nullptr) return;
    placed->SetPos(GetX(), GetY());
    placed->Draw(view, static_cast<int32_t>(tint));
    return;
  }
  jObject* pulsing = m_groundMarkD == 1 ? GroundMarkObjectD.get() : GroundMarkObjectA.get();
  if (pulsing != nullptr) DrawPulsingMark(*pulsing, view, tint);
}

void jObject_Player::DrawPulsingMark(jObject& mark, const Rect& view, uint32_t tint) {
  // The position is asked for as if the player stood on frame 0, so the mark does not shift with
  // the frames of the running motion. The real frame goes back before the early return, so a
  // failed lookup leaves it unchanged too.
  const int32_t kept = frame;
  frame = 0;
  int32_t px = 0;
  int32_t py = 0;
  const bool placed = GetDrawPos(view, &px, &py);
  frame = kept;
  if (!placed) return;
  DrawPulsingGroundMark(mark, m_pulseCounter, px, py, true, direction, tint);
}

// The height of effect C depends on whether B is present with a listed type, so B is judged first
// even though each may be absent. In soul form with a listed B, B sits at y - 60 and C at y - 110;
// outside soul form the same pair sits at y and y - 40.
void jObject_Player::PlaceAttachedEffects() {
  const bool soul = m_soulForm != 0;
  const bool listedB = m_attachedEffectB != nullptr && IsListedId(m_attachedEffectB->typeId);
  if (m_attachedEffectB != nullptr) m_attachedEffectB->SetPos(x, soul && listedB ? y - 60.0 : y);
  if (m_attachedEffectC != nullptr) {
    const double up = soul ? (listedB ? 110.0 : 60.0) : (listedB ? 40.0 : 0.0);
    m_attachedEffectC->SetPos(x, y - up);
  }
  if (m_attachedEffectA != nullptr) {
    const int32_t t = m_attachedEffectA->typeId;
    // Types 6000000 to 6999999 are held in front of the player, 43 to the facing side and 62 up;
    // other types share the player's own position.
    if (t >= 6000000 && t <= 6999999) {
      m_attachedEffectA->SetPos(x + direction * 43.0, y - 62.0);
    } else {
      m_attachedEffectA->SetPos(x, y);
    }
  }
}

// Reads the weapon from the pool entry with this player's server id, not from this object. With no
// such entry the item stays 0, which lies in none of the bands, so the answer is false.
bool jObject_Player::IsAccessoryWeaponKind() const {
  uint32_t item = 0;
  ObjectPoolPort& pool = GetObjectPoolPort();
  for (int32_t i = 0; i < 250; ++i) {
    const jObject_Player* entry = pool.GetPlayer(i);
    if (entry != nullptr && entry->GetServerId() == GetServerId())
      item = entry->Layer(kWeaponLayer).value;
  }
  return InBand(item, 8030001, 8039999) || InBand(item, 8040000, 8049999) ||
         InBand(item, 18030011, 18039605) || InBand(item, 18040000, 18049999);
}

void jObject_Player::DrawArrow(const Rect& view) {
  // The arrow shows only during frames 1 to 3 of the two motions.
  if ((motion != 29 && motion != 30) || frame < 1 || frame > 3) return;
  const int32_t c = m_weaponClass;
  double ax = x + direction * 20.0;
  double ay = y - 34.0;
  // Order matters here, because 1182 and 1196 also lie in the 1160 to 1200 range. For 1182 the
  // range formula would give 25 as well, (1182 - 1160) / 2 + 14, so its own case only moves the
  // arrow; 1196 would give 32 and is set to 27 instead. The halving lets neighbouring classes
  // share a frame: 1160 and 1161 both give 14.
  int32_t index = c - 1121;
  if (c == 1182) {
    index = 25;
    ax = x + direction * 35.0;
    ay = y - 40.0;
  } else if (c >= 10001 && c <= 10999) {
    index = (c - 10001) / 2 + 34;
  } else if (c >= 1160 && c <= 1200) {
    index = c == 1196 ? 27 : (c - 1160) / 2 + 14;
  }
  // A class outside the sprite's frames draws no arrow.
  jSpriteFrame* arrow = SpriteSet::GetFrame(ArrowSprite, index);
  if (arrow == nullptr) return;
  arrow->DrawEx(static_cast<int32_t>(ax) - view.left, static_cast<int32_t>(ay) - view.top,
                direction, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

void jObject_Player::SyncAllLayers() {
  SyncDressLayer();
  SyncDress2Layer();
  SyncEyeLayer();
  SyncFaceLayer();
  SyncFace2Layer();
  SyncHairLayer();
  SyncMantleLayer();
  SyncWeaponLayer();
  SyncHairAccessoryLayer();
  SyncWeaponAccLayer();
  SyncTransformLayer();
  // The soul part layers are brought into line only in soul form, after the ordinary layers.
  if (m_soulForm != 0) {
    for (int32_t i = 0; i < kSoulPartCount; ++i) SyncSoulPart(static_cast<SoulPart>(i));
  }
}

// Works in a fixed order: position and visibility, what lies under everything, colour and sync of
// the layers, the layers behind the body, the body, then those in front. Call order decides what
// covers what, so moving a draw call changes the picture. Each early return comes before the sync,
// so a player who is not drawn keeps the layer state of the last drawn frame.
void jObject_Player::DrawAvatar(const Rect& view, uint32_t tint, float drawScale, uint8_t plain) {
  PositionGuard guard(*this);
  // The shift goes against the facing direction and must come before the position lookup to reach
  // the body: facing right at x 300, frame 3 draws from 290 and frame 4 from 295.
  if (m_skillId == 31406 && motion == 12) {
    if (frame == 3) x -= direction * 10.0;
    if (frame == 4) x -= direction * 5.0;
  }
  scale = drawScale;
  // The frame is looked up once for the anchor and the body's sprite frame.
  const CurrentFrame current = LookUpCurrentFrame();
  int32_t sx = 0, sy = 0, ox = 0, oy = 0;
  if (!GetDrawPosAndOffset(view, current.rec, &sx, &sy, &ox, &oy)) return;
  jSpriteFrame* body = current.spriteFrame;
  if (body == nullptr) return;
  // Only an unrotated body is tested against the screen, since the half sizes describe its upright
  // rectangle. A body 100 wide at scale 1 is skipped at sx -50 or less, or at the screen width
  // plus 50 or more. Without a rectangle it is drawn untested.
  if (GetAngle() == 0.0f) {
    SpriteRect r;
    if (body->GetRect(&r)) {
      const int32_t hw = static_cast<int32_t>((r.right - r.left) / 2 * drawScale);
      const int32_t hh = static_cast<int32_t>((r.bottom - r.top) / 2 * drawScale);
      if (sx <= -hw || sx >= GetScreenWidth() + hw || sy <= -hh || sy >= GetScreenHeight() + hh)
        return;
    }
  }

  if (motion == 19) DrawRestOverlays(sx, sy);
  if (!GetObjectStagePort().LookChangeFlag()) DrawGroundEffect(view, tint);

  // The weapon layers take their colour from the sync below, which sets it even while off.
  for (LayerIndex index : {kDressLayer, kDress2Layer, kEyeLayer, kFaceLayer, kFace2Layer,
                           kHairLayer, kMantleLayer, kHairAccessoryLayer})
    Layer(index).colour = tint;
  SyncAllLayers();

  PlaceAttachedEffects();

  // Ride mode 3 or soul form selects the soul layers, but transform kind 6 in ride mode 3, or a
  // nonzero plain, brings back the ordinary ones even in soul form.
  bool soulPath = m_rideMode == 3 || m_soulForm != 0;
  if ((m_rideMode == 3 && m_transformKind == 6) || plain != 0) soulPath = false;
  CSpriteInstance& weapon = Layer(kWeaponLayer);
  CSpriteInstance& weaponAcc = Layer(kWeaponAccLayer);
  CSpriteInstance& mantle = Layer(kMantleLayer);
  CSpriteInstance& hair = Layer(kHairLayer);
  CSpriteInstance& face2 = Layer(kFace2Layer);
  CSpriteInstance& transform = Layer(kTransformLayer);
  // While this holds, the weapon layers, the catch icon and the turned weapon are all left out
  // below.
  const bool rod = InBand(weapon.value, 8090011, 8090020) &&
                   ((m_fishingState == 0 && motion == 19) || (m_riding == 1 && motion == 10));
  const bool transformShown = m_rideMode == 3;
  // Only a shown mantle turns: the costume port is not asked for the others.
  const float spin = soulPath || mantle.b0 == 0 ? 0.0f : MantleSpin();
  // The enabled test sits inside DrawShown, so the glow begins and ends as a pair even for a
  // disabled layer. The layer's colour is put back after the draw.
  auto glowing = [&](CSpriteInstance& layer, int32_t code) {
    const uint32_t kept = layer.colour;
    BeginWeaponGlow();
    DrawShown(layer, view, code, tint, 0.0f);
    layer.colour = kept;
    EndWeaponGlow();
  };
  // The two choices differ in one case: an enabled accessory with no sprite frame, worn with a
  // weapon outside the accessory kinds. The outer passes (-6 and 14) then use the plain weapon,
  // while the inner pass (-2) still uses the accessory.
  CSpriteInstance& outerWeapon =
      weaponAcc.b0 != 0 && (weaponAcc.GetSpriteFrame() != nullptr || IsAccessoryWeaponKind())
          ? weaponAcc
          : weapon;
  CSpriteInstance& innerWeapon = weaponAcc.b0 != 0 ? weaponAcc : weapon;

  if (soulPath) {
    // The hidden flag covers the soul mantle and the body parts but not the soul weapon, which is
    // drawn both behind and in front of the body.
    if (m_soulPartsHidden == 0) DrawShown(SoulPartLayer(kSoulMantle), view, -10, tint, 0.0f);
    DrawShown(SoulPartLayer(kSoulWeapon), view, -2, tint, 0.0f);
    if (transformShown) {
      DrawShown(transform, view, -6, tint, 0.0f);
      DrawShown(transform, view, -2, tint, 0.0f);
    }
  } else {
    DrawShown(mantle, view, -10, tint, spin);
    DrawShown(face2, view, -9, tint, 0.0f);
    DrawShown(hair, view, -8, tint, 0.0f);
    if (!rod) DrawShown(outerWeapon, view, -6, tint, 0.0f);
    DrawShown(mantle, view, -4, tint, spin);
    if (!rod) glowing(innerWeapon, -2);
  }

  body->DrawEx2(sx, sy, direction, scale, GetAngle(), tint, 0.0f, 0.0f);
  frameLayer = 0;

  if (soulPath) {
    if (m_soulPartsHidden == 0) {
      static constexpr std::pair<SoulPart, int32_t> kFront[] = {{kSoulEye, 2},   {kSoulDress, 6},
                                                                {kSoulFace, 7},  {kSoulMantle, 8},
                                                                {kSoulHair, 10}, {kSoulHair2, 12}};
      for (const auto& [part, code] : kFront)
        DrawShown(SoulPartLayer(part), view, code, tint, 0.0f);
    }
    DrawShown(SoulPartLayer(kSoulWeapon), view, 14, tint, 0.0f);
    if (transformShown) DrawShown(transform, view, 14, tint, 0.0f);
    DrawArrow(view);
    return;
  }
  if (Layer(kEyeLayer).b0 != 0) Layer(kEyeLayer).DrawAt(view, 2, m_blinkFrames, tint);
  DrawShown(face2, view, 4, tint, 0.0f);
  DrawShown(Layer(kFaceLayer), view, 5, tint, 0.0f);
  CSpriteInstance& dress2 = Layer(kDress2Layer);
  // The second dress replaces the first; they are never drawn together.
  DrawShown((dress2.b0 != 0 ? dress2 : Layer(kDressLayer)), view, 6, tint, 0.0f);
  DrawShown(face2, view, 7, tint, 0.0f);
  DrawShown(mantle, view, 8, tint, spin);
  DrawShown(hair, view, 10, tint, 0.0f);
  DrawShown(hair, view, 12, tint, 0.0f);
  if (!rod) {
    if (weapon.b0 != 0) weapon.DrawRotated(view, 13, m_rodAngle);
    DrawCatchIcon(view);
    glowing(outerWeapon, 14);
  }
  // This is the band of hats, which ApplyPlayerEquipLook puts in the hair layer with their item
  // id, so a worn hat hides the hair accessory.
  if (!InBand(hair.value, 8610000, 8689999))
    DrawShown(Layer(kHairAccessoryLayer), view, 15, tint, 0.0f);
  // The topmost mantle pass takes no spin, unlike the three before it.
  DrawShown(mantle, view, 16, tint, 0.0f);
  DrawArrow(view);
}

}  // namespace vaelmoor
