#pragma once

// MyStage::FindPlayerById and MyStage::FindMonsterById: a player or monster of the scene by its
// server id, with the filter bits of ObjectFinderPort; no box, no rules. Main thread.

#include "objects/object_finder_port.h"

namespace vaelmoor {

class ObjectFinders final : public ObjectFinderPort {
 public:
  // The first pooled player with the id whose tests hold, else the local player for the own id.
  jObject* FindPlayerById(int32_t id, uint8_t filter) override;
  jObject_Monster* FindMonsterById(int32_t id, uint8_t filter) override;
};

}  // namespace vaelmoor
