#include "objects/player_object.h"

namespace vaelmoor {

jObject_Player::jObject_Player() {
  jObject_Player::Reset();
}

jObject_Player::~jObject_Player() = default;

void jObject_Player::Reset() {
  jObject::Reset();
  layers_ = {};
}

void jObject_Player::SetLayer(LayerIndex index, jSprite* sprite, jMotionSet* motionSet,
                              bool reset) {
  AvatarLayer& layer = Layer(index);
  if (reset) layer = {};
  layer.sprite = sprite;
  layer.motionSet = motionSet;
  layer.enabled = active;
}

void jObject_Player::SetDressLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kDressLayer, s, m, true);
}
void jObject_Player::SetDress2Layer(jSprite* s, jMotionSet* m) {
  SetLayer(kDress2Layer, s, m, true);
}
void jObject_Player::SetEyeLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kEyeLayer, s, m, true);
}
void jObject_Player::SetFaceLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kFaceLayer, s, m, true);
}
void jObject_Player::SetFace2Layer(jSprite* s, jMotionSet* m) {
  SetLayer(kFace2Layer, s, m, true);
}
void jObject_Player::SetHairLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kHairLayer, s, m, true);
}
void jObject_Player::SetMantleLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kMantleLayer, s, m, true);
}
void jObject_Player::SetWeaponLayer(jSprite* s, jMotionSet* m, uint8_t reset) {
  SetLayer(kWeaponLayer, s, m, reset != 0);
}
void jObject_Player::SetHairAccessoryLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kHairAccessoryLayer, s, m, true);
}
void jObject_Player::SetWeaponAccLayer(jSprite* s, jMotionSet* m) {
  SetLayer(kWeaponAccLayer, s, m, true);
}

}  // namespace vaelmoor
