#pragma once

#include <array>
#include <cstdint>

#include "objects/game_object.h"

namespace vaelmoor {

class jSprite;
class jMotionSet;

// One avatar layer of a player: the sprite and motion set of the item shown, the item id and the
// player's position when the item was put on. Empty after a reset.
struct AvatarLayer {
  jSprite* sprite = nullptr;
  jMotionSet* motionSet = nullptr;
  int32_t itemId = 0;
  double x = 0.0;
  double y = 0.0;
  uint8_t enabled = 0;  // the player's ready byte when the layer was set
};

// Another player's character, one slot of the scene's player pool. Its behaviour comes with the
// other-players code; so far it keeps what its layers are given.
class jObject_Player : public jObject {
 public:
  // The layers in member order.
  enum LayerIndex : int32_t {
    kDressLayer,
    kDress2Layer,
    kEyeLayer,
    kFaceLayer,
    kFace2Layer,
    kHairLayer,
    kMantleLayer,
    kExtraLayer,
    kWeaponLayer,
    kWeapon2Layer,
    kHairAccessoryLayer,
    kWeaponAccLayer,
    kTransformLayer,
    kLayerCount
  };

  jObject_Player();
  ~jObject_Player() override;

  void Reset() override;

  // Each set operation empties the layer, stores the sprite and motion set (either may be null)
  // and enables the layer when the player is ready (`active`). The weapon layer is emptied first
  // only when `reset` is non-zero.
  void SetDressLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetDress2Layer(jSprite* sprite, jMotionSet* motionSet);
  void SetEyeLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetFaceLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetFace2Layer(jSprite* sprite, jMotionSet* motionSet);
  void SetHairLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetMantleLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetWeaponLayer(jSprite* sprite, jMotionSet* motionSet, uint8_t reset);
  void SetHairAccessoryLayer(jSprite* sprite, jMotionSet* motionSet);
  void SetWeaponAccLayer(jSprite* sprite, jMotionSet* motionSet);
  void ResetLayer(LayerIndex index) { layers_[static_cast<size_t>(index)] = {}; }

  AvatarLayer& Layer(LayerIndex index) { return layers_[static_cast<size_t>(index)]; }
  const AvatarLayer& Layer(LayerIndex index) const { return layers_[static_cast<size_t>(index)]; }

 private:
  void SetLayer(LayerIndex index, jSprite* sprite, jMotionSet* motionSet, bool reset);

  std::array<AvatarLayer, kLayerCount> layers_{};
};

}  // namespace vaelmoor
