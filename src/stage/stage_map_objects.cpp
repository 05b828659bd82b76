#include "stage/stage_map_objects.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "field/checked_record.h"
#include "stage/combat_messages_port.h"
#include "stage/monster_messages_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_windows_data.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// The monster messages 56, 63, 66 and 67 go to the combat code, each in a record of its own
// size built by its initialiser; false for other ids.
bool ForwardMonsterMessage(uint32_t id, const uint8_t* record, size_t size) {
  MonsterMessagesPort& port = GetMonsterMessagesPort();
  if (id == 56) {
    MonsterActionMsg message;
    message.CopyReceived(record, size);
    port.OnMonsterAction(message);
  } else if (id == 63) {
    FieldMsg63 message;
    message.Init();
    message.CopyReceived(record, size);
    port.OnMonsterSpawn(message);
  } else if (id == 66) {
    auto message = std::make_unique<FieldMsg66>();
    message->Init();
    message->CopyReceived(record, size);
    port.OnMonsterList(*message);
  } else if (id == 67) {
    FieldMsg67 message;
    message.Init();
    message.CopyReceived(record, size);
    port.OnMonsterDamageNumber(message);
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool StageMapObjects::SceneExists() {
  return g_pProject != nullptr;
}

bool StageMapObjects::CashShopOpen() {
  return g_pMyStage != nullptr && g_pMyStage->WindowsData().CashShopOpen;
}

void StageMapObjects::OnMapObjectMessage(uint32_t id, const uint8_t* record, size_t size) {
  if (g_pMyStage != nullptr && ForwardMonsterMessage(id, record, size)) return;
  // The toggled skill's stance and the transformation are the combat code's.
  if (id == 97) return GetCombatMessagesPort().OnToggleSkillState(record, size);
  if (id == 99) return GetCombatMessagesPort().OnTransform(record, size);
  if (g_pMyStage == nullptr || id != 92) return;
  FieldMsg92 message = InitialisedRecord<FieldMsg92>(record, size);
  OnCharacterLookChange(*g_pMyStage, message);
}

// Waits for: the cash shop's kept copy of the own pet fusion's 192-byte record (the cash shop
// names no such copy and nothing reads it).
void StageMapObjects::KeepFusionRecord(const uint8_t*) {}

}  // namespace vaelmoor
