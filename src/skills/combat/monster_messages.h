#pragma once

#include "stage/monster_messages_port.h"

namespace vaelmoor {

// The stage's monster messages on the one stage (g_pMyStage); nothing without it. Main thread.
class MonsterMessages final : public MonsterMessagesPort {
 public:
  void OnMonsterAction(MonsterActionMsg& message) override;
  void OnMonsterSpawn(FieldMsg63& message) override;
  void OnMonsterList(const FieldMsg66& message) override;
  void OnMonsterDamageNumber(const FieldMsg67& message) override;
  void OnMonsterStats(const FieldMsg405& message) override;
};

}  // namespace vaelmoor
