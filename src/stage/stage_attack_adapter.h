#pragma once

#include "state/attack_stage_port.h"

namespace vaelmoor {

// The attack rolls' stage side: no arena flag yet, the map's player-attack rule.
class StageAttackAdapter final : public AttackStagePort {
 public:
  bool ArenaFlag() override;
  bool CanAttackPlayer() override;
};

}  // namespace vaelmoor
