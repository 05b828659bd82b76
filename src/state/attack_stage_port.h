#pragma once

namespace vaelmoor {

// The stage as the attack rolls read it: whether the own character is in a player-versus-player
// arena (the stage's arena flag, also set by the battle match) and whether it may attack players
// now. Implemented by the stage; main thread.
// Implemented by: stage/
class AttackStagePort {
 public:
  virtual ~AttackStagePort() = default;
  virtual bool ArenaFlag() = 0;
  virtual bool CanAttackPlayer() = 0;
};

// No stage: no arena, no player attacks.
class NullAttackStagePort final : public AttackStagePort {
 public:
  bool ArenaFlag() override { return false; }
  bool CanAttackPlayer() override { return false; }
};

// Null restores the null implementation; the port is not owned.
void SetAttackStagePort(AttackStagePort* port);
AttackStagePort& GetAttackStagePort();

}  // namespace vaelmoor
