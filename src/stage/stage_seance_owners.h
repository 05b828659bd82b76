#pragma once

#include "objects/seance_ports.h"

namespace vaelmoor {

// What a spirit reads of its owner: whether the owner has a spirit out, which the stage's
// character and look messages keep on the local player and on each other player. The players
// keep no map-edge hold, action states or spirit values yet, so those stay at their defaults.
class StageSeanceOwners final : public SeanceOwnerPort {
 public:
  SeanceOwnerState OwnerState(const jObject& owner) override;
};

}  // namespace vaelmoor
