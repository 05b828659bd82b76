// Another player's avatar layers: reset, set, follow the body, the special rules of the eye,
// mantle, weapon and hair-accessory layers, and the lookup by avatar pack group.

#include <algorithm>

#include "core/id_bands.h"
#include "objects/avatar_list_tint.h"
#include "objects/object_stage_port.h"
#include "objects/player_object.h"
#include "resources/motion_set.h"

namespace vaelmoor {

namespace {

// The layers whose particles are emptied on every reset or change of sprite, so that those of the
// previous weapon do not linger on the new one.
bool HasWeaponParticles(jObject_Player::LayerIndex index) {
  return index == jObject_Player::kWeaponLayer || index == jObject_Player::kWeapon2Layer ||
         index == jObject_Player::kWeaponAccLayer;
}

// A layer may have no particle object, in which case there is nothing to clear.
void ClearParticles(CSpriteInstance& layer) {
  if (layer.GetParticles() != nullptr) layer.GetParticles()->Clear();
}

}  // namespace

void jObject_Player::ResetLayer(LayerIndex index) {
  CSpriteInstance& layer = Layer(index);
  layer.Reset();
  if (HasWeaponParticles(index)) ClearParticles(layer);
}

// Changes only the sprite, the motion set and the on state. It does not place the layer: that is
// left to the Sync methods, which the setters below call next. Without `reset`, the rest of the
// layer's state carries over to the new sprite.
void jObject_Player::SetLayer(LayerIndex index, jSprite* sprite, jMotionSet* motionSet,
                              bool reset) {
  CSpriteInstance& layer = Layer(index);
  if (reset) layer.Reset();
  layer.sprite = sprite;
  layer.motionSet = motionSet;
  // The layer is switched on only if the player is active at this moment. SyncInstance skips a
  // layer whose b0 is 0, so a layer set on an inactive player does not follow the body.
  layer.b0 = active;
  if (HasWeaponParticles(index)) ClearParticles(layer);
}

// Like most setters below, this syncs straight after setting, so the new sprite takes the body's
// position, motion and frame at once instead of waiting for the next sync.
void jObject_Player::SetDressLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kDressLayer, s, m, true);
  SyncDressLayer();
}
void jObject_Player::SetDress2Layer(jSprite* s, jMotionSet* m) {
  SetLayer(kDress2Layer, s, m, true);
  SyncDress2Layer();
}
void jObject_Player::SetEyeLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kEyeLayer, s, m, true);
  SyncEyeLayer();
}
void jObject_Player::SetFaceLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kFaceLayer, s, m, true);
  SyncFaceLayer();
}
void jObject_Player::SetFace2Layer(jSprite* s, jMotionSet* m) {
  SetLayer(kFace2Layer, s, m, true);
  SyncFace2Layer();
}
void jObject_Player::SetHairLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kHairLayer, s, m, true);
  SyncHairLayer();
}
void jObject_Player::SetMantleLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kMantleLayer, s, m, true);
  SyncMantleLayer();
}
void jObject_Player::SetExtraLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kExtraLayer, s, m, true);
  SyncExtraLayer();
}
// The one setter that lets the caller keep the layer's state: 0 for `reset` swaps the sprite
// without resetting the layer first.
void jObject_Player::SetWeaponLayer(jSprite* s, jMotionSet* m, uint8_t reset) {
  SetLayer(kWeaponLayer, s, m, reset != 0);
  SyncWeaponLayer();
}
void jObject_Player::SetWeapon2Layer(jSprite* s, jMotionSet* m) {
  SetLayer(kWeapon2Layer, s, m, true);
  SyncWeapon2Layer();
}
// Not synced here, unlike the other layers, so it gets its position and frame from the next
// SyncHairAccessoryLayer. That method also advances the accessory animation, so an extra call
// would count as a tick.
void jObject_Player::SetHairAccessoryLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kHairAccessoryLayer, s, m, true);
}
void jObject_Player::SetWeaponAccLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kWeaponAccLayer, s, m, true);
  SyncWeaponAccLayer();
}
void jObject_Player::SetTransformLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kTransformLayer, s, m, true);
  SyncTransformLayer();
}

// Copies the body's state to a layer that is on. `getters` chooses between the player's accessor
// methods and the raw fields as the source.
void jObject_Player::SyncInstance(CSpriteInstance& layer, bool getters) {
  if (layer.b0 == 0) return;
  layer.setPosition(x, y);
  layer.setScale(getters ? GetScale() : scale);
  layer.direction = getters ? GetDirection() : direction;
  // Motion, then frame, then duration: the duration is loaded for the frame just chosen, so it has
  // to come last.
  layer.SetMotion(getters ? GetMotion() : motion);
  layer.SetFrame(getters ? GetFrame() : frame);
  layer.LoadFrameDuration();
  layer.loop = visible;
  layer.space = drawMode;
}

void jObject_Player::SyncLayer(LayerIndex index, bool getters) {
  SyncInstance(Layer(index), getters);
}

// An untargetable player is drawn faded, except for items that carry the avatar list flag, which
// stay opaque.
uint32_t jObject_Player::ListedTint(int32_t itemId) const {
  return m_untargetable != 0 && AvatarListFlag(itemId) == 0 ? kAvatarFaded : kAvatarOpaque;
}

void jObject_Player::SyncEyeLayer() {
  CSpriteInstance& layer = Layer(kEyeLayer);
  SyncInstance(layer, false);
  // While the event flag is set, the eyes of type 1003 are held at motion 0, frame 0. This comes
  // after the sync, which would otherwise put the body's motion back.
  if (layer.b0 == 0 || typeId != 1003 || !GetObjectStagePort().EyeEventFlag()) return;
  layer.SetMotion(0);
  layer.SetFrame(0);
}

void jObject_Player::SyncMantleLayer() {
  CSpriteInstance& layer = Layer(kMantleLayer);
  // A mantle that is off keeps its colour too, whereas the weapon layers are tinted in either
  // state.
  if (layer.b0 == 0) return;
  SyncInstance(layer, false);
  layer.loop = visible;
  layer.colour = ListedTint(static_cast<int32_t>(layer.value));
}

void jObject_Player::SyncWeaponLayer() {
  CSpriteInstance& layer = Layer(kWeaponLayer);
  SyncInstance(layer, false);
  // Also while the layer is off: a glow may have left its own colour.
  layer.colour = ListedTint(static_cast<int32_t>(layer.value));
}

void jObject_Player::SyncWeaponAccLayer() {
  CSpriteInstance& layer = Layer(kWeaponAccLayer);
  // Reads the body through its accessors, while the weapon layer above takes the raw fields.
  SyncInstance(layer, true);
  layer.colour = ListedTint(static_cast<int32_t>(layer.value));
}

// Does the work of SyncInstance itself, because this layer may differ from the body in facing and
// in frame.
void jObject_Player::SyncHairAccessoryLayer() {
  CSpriteInstance& layer = Layer(kHairAccessoryLayer);
  if (layer.b0 == 0) return;
  const int32_t item = static_cast<int32_t>(layer.value);
  layer.setPosition(x, y);
  const bool fixedFacing = item == 7300141 || item == 7300145 || item == 7300146;
  // These three items always face direction 1, except in event role 2, where they turn with the
  // body like the rest.
  layer.direction = fixedFacing && m_eventRole != 2 ? 1 : direction;
  layer.setScale(scale);
  layer.SetMotion(motion);
  // Items 7300141 to 7300163 run on their own frame counter, and other accessories show the body's
  // current frame.
  if (InBand(item, 7300141, 7300163)) {
    StepAccessoryAnimation(item);
  } else {
    layer.SetFrame(GetFrame());
  }
  layer.LoadFrameDuration();
  layer.loop = visible;
  layer.space = drawMode;
  layer.colour = AvatarLayerColour(item, m_untargetable != 0, blinkAlpha);
}

void jObject_Player::StepAccessoryAnimation(int32_t itemId) {
  if (itemId == 0) {
    m_accessoryFrame = 0;
    return;
  }
  // An accessory frame lasts 20 calls, so the speed depends on how often the layer is synced and
  // not on the body's frame durations.
  if (++m_accessoryTick >= 20) {
    ++m_accessoryFrame;
    m_accessoryTick = 0;
  }
  ObjectStagePort& stage = GetObjectStagePort();
  // In event role 2 on this one stage the accessory shows the body's frame. Its own counter keeps
  // running meanwhile.
  const bool ownFrame =
      m_eventRole == 2 && stage.CurrentTheme() == 101 && stage.CurrentStage() == 3;
  CSpriteInstance& layer = Layer(kHairAccessoryLayer);
  layer.SetFrame(ownFrame ? GetFrame() : m_accessoryFrame);
  // Without a motion set there is no frame count to wrap at: the frame is held at 0.
  const int32_t count = layer.motionSet != nullptr ? layer.motionSet->GetMotionValue(0) : 0;
  if (count <= m_accessoryFrame) m_accessoryFrame = 0;
}

// Gives the glow strength for the current motion, frame and skill. -1 means no glow, while 0 is a
// valid level, so callers must test for a negative value and not for zero.
int32_t jObject_Player::WeaponGlowLevel() const {
  switch (motion) {
    case 11:
    case 12:
    case 13:
    case 17:
    case 22:
    case 23:
    case 29:
    case 30:
    case 31:
      break;
    default:
      return -1;
  }
  // Frame numbers come from the motion file: only 0..19 carry a value.
  if (frame < 0 || frame >= kFrameValues) return -1;
  const int32_t v = m_frameValues[static_cast<size_t>(frame)];
  if (v <= 0) return -1;
  // These two skills fade as the frame value rises: 1 gives 216, 4 gives 144 and 10 gives 0. Above
  // 10 the result is negative, which callers treat as no glow. Skill 31301 runs the other way,
  // from 0 at value 1 to 72 at value 5.
  if (m_skillId == 31101 || m_skillId == 31107) return 24 * (10 - v);
  if (m_skillId == 31301) return std::max(18 * v - 18, 0);
  return -1;
}

void jObject_Player::BeginWeaponGlow() {
  const int32_t g = WeaponGlowLevel();
  if (g < 0) return;
  // Spreads the level over red, green and blue as an opaque grey: 144 is 0x90 and gives
  // 0xFF909090.
  const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(g & 255) * 0x010101u;
  for (LayerIndex index : {kWeaponLayer, kWeaponAccLayer}) {
    Layer(index).colour = colour;
    Layer(index).setAdditiveColour(true);
  }
}

// Works out the level again to learn whether a glow was begun, so motion, frame, skill and frame
// values must stay unchanged between BeginWeaponGlow and this call. Otherwise the additive mode
// could stay on. The colour is not restored here: the next sync of the two layers sets it.
void jObject_Player::EndWeaponGlow() {
  if (WeaponGlowLevel() < 0) return;
  for (LayerIndex index : {kWeaponLayer, kWeaponAccLayer}) Layer(index).setAdditiveColour(false);
}

void jObject_Player::ResetSoulPart(SoulPart which) {
  SoulPartLayer(which).Reset();
}

// The soul counterpart of SetLayer, with two differences: it always resets the part first, and it
// syncs the part itself. Only the soul weapon has its particles cleared.
void jObject_Player::SetSoulPart(SoulPart which, jSprite* sprite, jMotionSet* motionSet) {
  CSpriteInstance& part = SoulPartLayer(which);
  part.Reset();
  part.sprite = sprite;
  part.motionSet = motionSet;
  part.b0 = active;
  if (which == kSoulWeapon) ClearParticles(part);
  SyncSoulPart(which);
}

// Several groups can share a layer, as 51 to 53 do. Groups without a layer, including 61 and 62,
// give null, so the result must be tested. The pointer refers to the player's own layer and is not
// the caller's to free.
CSpriteInstance* jObject_Player::GetLayerByGroup(uint16_t group) {
  switch (group) {
    case 48:
      return &Layer(kWeaponLayer);
    case 49:
    case 50:
      return &Layer(kDressLayer);
    case 51:
    case 52:
    case 53:
      return &Layer(kDress2Layer);
    case 54:
      return &Layer(kMantleLayer);
    case 55:
    case 56:
      return &Layer(kHairLayer);
    case 57:
      return &Layer(kFaceLayer);
    case 58:
      return &Layer(kFace2Layer);
    case 59:
      return &Layer(kEyeLayer);
    case 60:
      return &Layer(kHairAccessoryLayer);
    case 63:
      return &Layer(kWeaponAccLayer);
    default:
      return nullptr;
  }
}

}  // namespace vaelmoor
