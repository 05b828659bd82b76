#include "stage/stage_messages_adapter.h"

#include <algorithm>
#include <cstring>

#include "stage/combat_messages_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/my_stage_war.h"
#include "stage/my_stage_windows_data.h"
#include "stage/stage_field_handlers.h"
#include "stage/stage_move_report.h"

namespace vaelmoor {

void StageMessagesAdapter::OnStageMessage(uint32_t id, const uint8_t* record, size_t size) {
  if (g_pMyStage == nullptr) return;
  // The castle-war gates, message and target: 411 for record 0, 419 (by side) for record 1.
  if (id == 411) return g_pMyStage->War().CastleWarRecords[0].OnGateMessage(record, size);
  if (id == 419) return g_pMyStage->War().CastleWarRecords[1].OnSideGateMessage(record, size);
  if (OnStageHandlerMessage(*g_pMyStage, id, record, size)) return;
  // The soul change and the position correction are the combat code's.
  if (id == 609) return GetCombatMessagesPort().OnSoulChange(record, size);
  if (id == 1044) return GetCombatMessagesPort().OnPositionCorrect(record, size);
  if (id != 445) return;
  FieldMsg445 message;
  message.Init();
  std::memcpy(message.data(), record, std::min(size, FieldMsg445::kBytes));
  OnPetBValueUpdate(*g_pMyStage, message);
}

// Waits for: a writer of the stage's effect-suppression byte (no message or step sets it).
bool StageMessagesAdapter::SuppressFieldEffects() {
  return false;
}

// The run-time window's request id and count (448 sets them, 451 clears them).
void StageMessagesAdapter::SetWindowValue(int32_t value, int32_t count) {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->WindowsData().RunTimeRequestId = value;
  g_pMyStage->WindowsData().RunTimeRequestCount = count;
}

void StageMessagesAdapter::LoadBigHitSprite() {
  if (g_pMyStage != nullptr) vaelmoor::LoadBigHitSprite(*g_pMyStage, 0);
}

std::optional<FieldMsg38> StageMessagesAdapter::OwnSync() {
  if (g_pMyStage == nullptr) return std::nullopt;
  return BuildFieldMsg38(*g_pMyStage);
}

}  // namespace vaelmoor
