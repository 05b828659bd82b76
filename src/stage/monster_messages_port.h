#pragma once

#include "field/field_msg_layouts.h"
#include "field/monster_action_msg.h"

namespace vaelmoor {

// The stage's monster messages, handled by the combat code: the action message 56 (from the
// field link and from the monsters the client runs), the spawn 63, the list 66, the floating
// number 67 and the combat values 405. Each takes the caller's copy of the message; the spawn
// handler may change it. Main thread.
// Implemented by: skills/
class MonsterMessagesPort {
 public:
  virtual ~MonsterMessagesPort() = default;
  virtual void OnMonsterAction(MonsterActionMsg& message) = 0;
  virtual void OnMonsterSpawn(FieldMsg63& message) = 0;
  virtual void OnMonsterList(const FieldMsg66& message) = 0;
  virtual void OnMonsterDamageNumber(const FieldMsg67& message) = 0;
  virtual void OnMonsterStats(const FieldMsg405& message) = 0;
};

// Without the combat code the monsters stay as they are.
class NullMonsterMessagesPort final : public MonsterMessagesPort {
 public:
  void OnMonsterAction(MonsterActionMsg&) override {}
  void OnMonsterSpawn(FieldMsg63&) override {}
  void OnMonsterList(const FieldMsg66&) override {}
  void OnMonsterDamageNumber(const FieldMsg67&) override {}
  void OnMonsterStats(const FieldMsg405&) override {}
};

// Not owned; null restores the null port.
void SetMonsterMessagesPort(MonsterMessagesPort* port);
MonsterMessagesPort& GetMonsterMessagesPort();

}  // namespace vaelmoor
