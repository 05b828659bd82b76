#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_NPC;
class jObject_Object;

// What the world update asks of the map objects' per-frame behaviours (the combat code answers):
// the behaviour of one in-use map object of pool 1 to 8 after its own processing, whether an
// object still waits for its random start (its own processing is held back until then), and the
// ambient sound of an NPC after its processing. Main thread.
// Implemented by: skills/
class MapObjectBehaviourPort {
 public:
  virtual ~MapObjectBehaviourPort() = default;
  virtual void ProcessMapObject(jObject_Object& object, int32_t pool) = 0;
  virtual bool HoldsMapObject(const jObject_Object& object) = 0;
  virtual void PlayNpcAmbientSound(jObject_NPC& npc) = 0;
};

// No behaviours: map objects only run their own processing, nothing is held, NPCs are quiet.
class NullMapObjectBehaviourPort final : public MapObjectBehaviourPort {
 public:
  void ProcessMapObject(jObject_Object&, int32_t) override {}
  bool HoldsMapObject(const jObject_Object&) override { return false; }
  void PlayNpcAmbientSound(jObject_NPC&) override {}
};

// Not owned; null restores the null port.
void SetMapObjectBehaviourPort(MapObjectBehaviourPort* port);
MapObjectBehaviourPort& GetMapObjectBehaviourPort();

}  // namespace vaelmoor
