#pragma once

#include "stage/map_object_behaviour_port.h"

namespace vaelmoor {

// The world update's map-object and NPC hooks: the behaviours of the map objects by kind on the
// stage that runs, and the NPCs' ambient sounds.
class MapObjectHooks final : public MapObjectBehaviourPort {
 public:
  void ProcessMapObject(jObject_Object& object, int32_t pool) override;
  bool HoldsMapObject(const jObject_Object& object) override;
  void PlayNpcAmbientSound(jObject_NPC& npc) override;
};

}  // namespace vaelmoor
