#pragma once

#include <cstdint>
#include <memory>

namespace vaelmoor {

class jSprite;

// The kite a player can fly: a wire and the kite sprite hanging above the player on the left or
// the right, following the player and the drag of the kite messages. Embedded in the player
// classes; owns its two sprites. Main thread.
struct PlayerEffectRecord {
  PlayerEffectRecord();
  ~PlayerEffectRecord();
  PlayerEffectRecord(const PlayerEffectRecord&) = delete;
  PlayerEffectRecord& operator=(const PlayerEffectRecord&) = delete;

  // Reset, Place, then the kite of `kind`; false when a sprite did not load.
  bool Init(int32_t x, int32_t y, int32_t dir, int32_t kind);
  void Reset();
  void Release();
  // The side for the screen position (x, y) and facing dir.
  void Place(int32_t x, int32_t y, int32_t dir);
  // "kite_wire.spr" and the kite of kind 1 to 3 (any other: 1) from the interface folders.
  bool LoadKite(int32_t kind);
  void SetAnchor(int32_t x, int32_t y);
  void Drag(int32_t ddx, int32_t ddy);
  void Relax();

  std::unique_ptr<jSprite> wireSprite;
  std::unique_ptr<jSprite> kiteSprite;
  int32_t pointAX = 0;
  int32_t pointAY = 0;
  int32_t pointBX = 0;
  int32_t pointBY = 0;
  float stretchX = 1.0f;
  float stretchY = 0.8f;
  int32_t dragX = 0;
  int32_t dragY = 0;
  int32_t extraA = 0;
  int32_t extraB = 0;
  uint8_t m_landPose14 = 0;  // 1: a landing without speed ends in the recovering pose
  uint8_t mirrored = 0;
  // Last: the scene's view test of every player reads it, and the player's marks follow.
  uint8_t shown = 0;
};

}  // namespace vaelmoor
