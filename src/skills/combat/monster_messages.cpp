/*
 * Hands each message, together with the current stage, to the free function of the same name.
 */
#include "skills/combat/monster_messages.h"

#include "skills/combat/monster_action.h"
#include "skills/combat/monster_appearance.h"
#include "stage/my_stage.h"

namespace vaelmoor {

// The `vaelmoor::` is needed: an unqualified name would find this member, which takes no stage.
// The message goes on by reference, so changes made to it reach the caller.
void MonsterMessages::OnMonsterAction(MonsterActionMsg& message) {
  if (g_pMyStage != nullptr) vaelmoor::OnMonsterAction(*g_pMyStage, message);
}

void MonsterMessages::OnMonsterSpawn(FieldMsg63& message) {
  if (g_pMyStage != nullptr) vaelmoor::OnMonsterSpawn(*g_pMyStage, message);
}

void MonsterMessages::OnMonsterList(const FieldMsg66& message) {
  if (g_pMyStage != nullptr) vaelmoor::OnMonsterList(*g_pMyStage, message);
}

void MonsterMessages::OnMonsterDamageNumber(const FieldMsg67& message) {
  if (g_pMyStage != nullptr) vaelmoor::OnMonsterDamageNumber(*g_pMyStage, message);
}

void MonsterMessages::OnMonsterStats(const FieldMsg405& message) {
  if (g_pMyStage != nullptr) vaelmoor::OnMonsterStats(*g_pMyStage, message);
}

}  // namespace vaelmoor
