// The local player's equipment layers: reset, set, follow the body, the lookup by sprite group
// and the weapon glow of the glowing skills.

#include "gui/cash_shop_port.h"
#include "objects/avatar_list_tint.h"
#include "objects/my_player_object.h"
#include "objects/object_stage_port.h"
#include "objects/player_own_state_port.h"
#include "resources/motion_set.h"

namespace vaelmoor {

namespace {

bool IsWeaponKind(MyPlayerLayer which) {
  return which == kLayerWeapon || which == kLayerWeapon2 || which == kLayerWeaponAccessory;
}

bool IsGlowMotion(int32_t m) {
  switch (m) {
    case 11:
    case 12:
    case 13:
    case 17:
    case 22:
    case 23:
    case 29:
    case 30:
    case 31:
      return true;
    default:
      return false;
  }
}

// The layer keeps its particle object, and a layer that has none is skipped.
void ClearParticles(CSpriteInstance& layer) {
  if (layer.GetParticles() != nullptr) layer.GetParticles()->Clear();
}

}  // namespace

void jObject_MyPlayer::ResetEquipLayer(MyPlayerLayer which) {
  CSpriteInstance& layer = m_layers[which];
  layer.Reset();
  if (IsWeaponKind(which)) ClearParticles(layer);
}

// Puts a new sprite and motion set on a layer and lines it up with the body in the same call. Only
// kLayerWeapon with reset 0 keeps its running state through the change; for the other layers the
// argument makes no difference and they start afresh.
void jObject_MyPlayer::SetEquipLayer(MyPlayerLayer which, jSprite* sprite, jMotionSet* motions,
                                     uint8_t reset) {
  CSpriteInstance& layer = m_layers[which];
  if (which != kLayerWeapon || reset != 0) layer.Reset();
  if (IsWeaponKind(which)) ClearParticles(layer);
  layer.sprite = sprite;
  layer.motionSet = motions;
  layer.b0 = active;
  // Has to come last, because the sync reads the b0 and motionSet assigned just above.
  SyncEquipLayer(which);
}

void jObject_MyPlayer::SyncEquipLayer(MyPlayerLayer which) {
  CSpriteInstance& layer = m_layers[which];
  // The accessory has its own rules for facing and frame, so it leaves the common path here and
  // tests b0 itself.
  if (which == kLayerHairAccessory) {
    SyncHairAccessory(layer);
    return;
  }
  // See-through pieces of the list fade while the character is hidden.
  const bool fades = m_nHideState != 0 && AvatarListFlag(layer.value) == 0;
  if (layer.b0 != 0) {
    FollowBody(layer);
    if (which == kLayerHair) {
      const uint32_t id = layer.value;
      // While the character is hidden, these four hair ids take alpha 0x82 (130 of 255) in place
      // of the shared faded colour.
      const bool lighter = id == 8650321 || id == 8650322 || id == 8612521 || id == 8612522;
      layer.colour = !fades ? kAvatarOpaque : lighter ? 0x82FFFFFFu : kAvatarFaded;
    }
    if (which == kLayerMantle) {
      layer.colour = fades ? kAvatarFaded : kAvatarOpaque;
      // The mantle wraps on the length of its own motion: with a value of 6, frame 6 goes back to
      // 0. Without a motion set there is no length to compare with, so the frame is left as it is.
      if (layer.motionSet != nullptr &&
          layer.frame() >= layer.motionSet->GetMotionValue(layer.motion()))
        layer.SetFrame(0);
    }
  }
  // The weapon colours are put back also while the layer is off: the glow may have left its own.
  if (which == kLayerWeapon || which == kLayerWeaponAccessory)
    layer.colour = fades ? kAvatarFaded : kAvatarOpaque;
}

void jObject_MyPlayer::SyncHairAccessory(CSpriteInstance& layer) {
  if (layer.b0 == 0) return;
  const auto item = static_cast<int32_t>(layer.value);
  layer.setPosition(x, y);
  const bool special = item == 7300141 || item == 7300145 || item == 7300146;
  // These accessories face right, in the cash shop always and elsewhere but in map role 2.
  const bool faces_right = special && (GetCashShopPort().CashShopOpen() || m_nMapRole != 2);
  layer.direction = faces_right ? 1 : GetDirection();
  layer.setScale(GetScale());
  layer.SetMotion(GetMotion());
  // Ids 7300141 to 7300163 run on the counter of StepHairAccFrame; other accessories copy the
  // body's frame.
  if (item >= 7300141 && item <= 7300163) {
    StepHairAccFrame(item);
  } else {
    layer.SetFrame(GetFrame());
  }
  layer.LoadFrameDuration();
  layer.loop = visible;
  layer.space = drawMode;
  layer.colour = AvatarLayerColour(layer.value, m_nHideState != 0, blinkAlpha);
}

// Counts one tick per call and goes to the next frame on the 20th, so a second call in the same
// update would double the pace. Item id 0 rewinds the frame without touching the layer.
void jObject_MyPlayer::StepHairAccFrame(int32_t itemId) {
  if (itemId == 0) {
    m_nHairAccFrame = 0;
    return;
  }
  if (++m_nHairAccTicks == 20) {
    ++m_nHairAccFrame;
    m_nHairAccTicks = 0;
  }
  ObjectStagePort& stage = GetObjectStagePort();
  // On this one map the accessory shows the body's frame, while its own counter keeps running
  // underneath.
  const bool bodyFrame =
      m_nMapRole == 2 && stage.CurrentTheme() == 101 && stage.CurrentStage() == 3;
  CSpriteInstance& layer = m_layers[kLayerHairAccessory];
  layer.SetFrame(bodyFrame ? GetFrame() : m_nHairAccFrame);
  // Without a motion set there is no frame count: the counter is held at 0.
  const int32_t count = layer.motionSet != nullptr ? layer.motionSet->GetMotionValue(0) : 0;
  if (count <= m_nHairAccFrame) m_nHairAccFrame = 0;
}

// The bounds are inclusive. The third range is narrower than its neighbours: 18030010 and 18039606
// both fall outside it.
bool jObject_MyPlayer::IsListedWeaponEquipped() {
  const int32_t id = GetPlayerOwnStatePort().EquippedItemId(0);
  return (id >= 8030001 && id <= 8039999) || (id >= 8040000 && id <= 8049999) ||
         (id >= 18030011 && id <= 18039605) || (id >= 18040000 && id <= 18049999);
}

void jObject_MyPlayer::SyncLayers() {
  static constexpr MyPlayerLayer kOrder[] = {
      kLayerDress,         kLayerDress2,          kLayerEye,
      kLayerFace,          kLayerFace2,           kLayerHair,
      kLayerMantle,        kLayerWeapon,          kLayerWeapon2,
      kLayerHairAccessory, kLayerWeaponAccessory, kLayerTransform};
  for (MyPlayerLayer which : kOrder) SyncEquipLayer(which);
}

// The result points into m_layers, so the caller must not free it. Groups without a layer, such as
// 61 and 62, give null, and several groups can share one layer.
CSpriteInstance* jObject_MyPlayer::GetEquipLayer(int32_t group) {
  switch (group) {
    case 48:
      return &m_layers[kLayerWeapon];
    case 49:
    case 50:
      return &m_layers[kLayerDress];
    case 51:
    case 52:
    case 53:
      return &m_layers[kLayerDress2];
    case 54:
      return &m_layers[kLayerMantle];
    case 55:
    case 56:
      return &m_layers[kLayerHair];
    case 57:
      return &m_layers[kLayerFace];
    case 58:
      return &m_layers[kLayerFace2];
    case 59:
      return &m_layers[kLayerEye];
    case 60:
      return &m_layers[kLayerHairAccessory];
    case 63:
      return &m_layers[kLayerWeaponAccessory];
    default:
      return nullptr;
  }
}

// Packs the glow as 0xAARRGGBB with full alpha. 0 means no glow, while a black glow is 0xFF000000,
// so callers can tell the two apart. The strength comes from the hold count of the body's current
// frame, and the skill picks the formula.
uint32_t jObject_MyPlayer::WeaponGlowColour() const {
  const int32_t f = GetFrame();
  // Frame numbers come from the motion file: only 0..19 carry a glow level.
  if (!IsGlowMotion(GetMotion()) || f < 0 || f >= kFrameHolds) return 0;
  const int32_t a = m_frameHolds[f];
  if (a <= 0) return 0;
  int32_t r = 0;
  int32_t g = 0;
  int32_t b = 0;
  switch (m_nUseSkillId) {
    case 31101:
    case 31107:
      // Dims as the hold count grows: a count of 4 gives (14 - 4) * 18 = 180, colour 0xFFB4B4B4.
      r = g = b = (14 - a) * 18;
      break;
    case 31207:
      r = (14 - a) * 18;
      if (r < 0) r = 0;
      // Green and blue at half strength turn the glow red: a count of 4 gives 180, 90, 90.
      g = b = static_cast<int32_t>(r * 0.5f);
      break;
    case 31301:
    case 31308:
      // Brightens as the hold count grows: 1 gives 0 and 5 gives 72.
      r = 18 * a - 18;
      if (r < 0) r = 0;
      g = b = r;
      break;
    default:
      return 0;
  }
  return 0xFF000000u | (static_cast<uint32_t>(r & 0xFF) << 16) |
         (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
}

// Pair this with EndWeaponGlow while motion, frame, hold count and skill are unchanged, because
// that method works out the glow again to decide whether there is anything to undo.
void jObject_MyPlayer::BeginWeaponGlow() {
  const uint32_t glow = WeaponGlowColour();
  if (glow == 0) return;
  for (MyPlayerLayer which : {kLayerWeapon, kLayerWeaponAccessory, kLayerWeapon2}) {
    m_layers[which].colour = glow;
    m_layers[which].setAdditiveColour(true);
  }
}

// Takes back only the additive mode; the colours of kLayerWeapon and kLayerWeaponAccessory return
// with the next SyncEquipLayer.
void jObject_MyPlayer::EndWeaponGlow() {
  if (WeaponGlowColour() == 0) return;
  for (MyPlayerLayer which : {kLayerWeapon, kLayerWeaponAccessory, kLayerWeapon2})
    m_layers[which].setAdditiveColour(false);
}

}  // namespace vaelmoor
