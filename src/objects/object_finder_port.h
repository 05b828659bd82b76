#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject;
class jObject_Monster;

// MyStage::FindPlayerById and MyStage::FindMonsterById as the stage's clicks and camera and the
// aim of the players' projectiles ask them: the object of a server id, kept only while the filter
// bits' tests hold (1 in use, 2 present, 4 not dead, 8 no countdown or no blocking state, 16
// match opponent or faded in; 31 every test). Null when none. Main thread.
// Implemented by: skills/
class ObjectFinderPort {
 public:
  virtual ~ObjectFinderPort() = default;
  // Another player, or the local player for the own id whatever the filter.
  virtual jObject* FindPlayerById(int32_t id, uint8_t filter) = 0;
  virtual jObject_Monster* FindMonsterById(int32_t id, uint8_t filter) = 0;
};

// No combat yet: nobody is found, so an aimed projectile flies the caster's way.
class NullObjectFinderPort final : public ObjectFinderPort {
 public:
  jObject* FindPlayerById(int32_t, uint8_t) override { return nullptr; }
  jObject_Monster* FindMonsterById(int32_t, uint8_t) override { return nullptr; }
};

// Not owned; null restores the null port.
void SetObjectFinderPort(ObjectFinderPort* port);
ObjectFinderPort& GetObjectFinderPort();

}  // namespace vaelmoor
