/*
 * Binds three field messages and one relay message to stage functions, then installs the ports for
 * result and pet messages.
 */
#include "stage/stage_message_wiring.h"

#include "field/field_message_registry.h"
#include "field/relay_message_registry.h"
#include "stage/stage_feature_messages.h"
#include "stage/stage_pet_messages.h"
#include "stage/stage_result_messages.h"

namespace vaelmoor {

void InstallStageMessages() {
  // Static, like the handlers and ports below, so the objects handed over outlive this call; a
  // repeated call passes the same ones again.
  static FieldMessageFunction<&OnStageDungeonMessage> dungeon_message;
  static FieldMessageFunction<&OnStageMonsterStats> monster_stats;
  static FieldMessageFunction<&OnStagePetValue> pet_value;
  FieldMessageRegistry& field_messages = GetFieldMessageRegistry();
  field_messages.Register(481, dungeon_message);
  field_messages.Register(405, monster_stats);
  field_messages.Register(263, pet_value);
  static RelayMessageFunction<&OnStageRelayOwnMana> relay_own_mana;
  GetRelayMessageRegistry().Register(752, relay_own_mana);
  static StageResultMessages result_messages;
  SetResultMessagesPort(&result_messages);
  static StagePetMessages pet_messages;
  SetPetMessagesPort(&pet_messages);
}

}  // namespace vaelmoor
