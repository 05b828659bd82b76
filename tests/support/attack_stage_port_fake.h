/*
 * Lets a test decide the two attack answers of the stage through public fields that can be changed
 * between calls.
 */
#pragma once

#include "state/attack_stage_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its two flags.
class AttackStagePortFake final : public AttackStagePort {
 public:
  AttackStagePortFake() { SetAttackStagePort(this); }
  ~AttackStagePortFake() override { SetAttackStagePort(nullptr); }
  AttackStagePortFake(const AttackStagePortFake&) = delete;
  AttackStagePortFake& operator=(const AttackStagePortFake&) = delete;

  bool ArenaFlag() override { return arena; }
  bool CanAttackPlayer() override { return can_attack_player; }

  // Both start false, so a test has to allow attacks explicitly.
  bool arena = false;
  bool can_attack_player = false;
};

}  // namespace vaelmoor::test
