#include "stage/stage_character_state.h"

#include "objects/my_player_object.h"
#include "stage/combat_messages_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_event_notices.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"

namespace vaelmoor {
namespace {

constexpr size_t kConditionEndBytes = 20;  // the dispatcher's copy of message 136

}  // namespace

// Waits for: the item count notice.
void StageCharacterState::OnItemCountNotice(const uint8_t*) {}

// The condition end is the combat code's.
void StageCharacterState::OnPlayerModeClear(const uint8_t* record) {
  GetCombatMessagesPort().OnConditionEnd(record, kConditionEndBytes);
}

// Constant: the installed CharacterStateWithPages fills the storage pages; the stage keeps none.
void StageCharacterState::OnStoragePage(const uint8_t*) {}

// Only a mode of kind 2 carries a value to clear.
void StageCharacterState::ClearOwnModeValue() {
  if (g_pMyInfoState != nullptr && g_pMyInfoState->IsDisplayModeTwo())
    g_pMyInfoState->Display().modeValue = 0;
}

void StageCharacterState::SetStoredMoney(int64_t amount) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Pockets().storedMoney = amount;
}

void StageCharacterState::SetTimedModeText(const std::u16string& text) {
  GetStageState().BonusTimeText = text;
  GetStageState().BonusMode = 2;
}

void StageCharacterState::EndTimedMode() {
  if (g_pMyStage != nullptr) OnBonusEnd(*g_pMyStage);
}

// Waits for: the timed mode.
void StageCharacterState::EndPlayerTimedMode(int32_t) {}

// Waits for: the own marker object.
void StageCharacterState::SetOwnMarker(int32_t) {}

// Waits for: the players' marker objects.
void StageCharacterState::SetMarker(int32_t, int32_t) {}

// Waits for: the display options.
void StageCharacterState::SetDisplayOption(bool) {}

void StageCharacterState::SetLockState(int32_t value) {
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    g_pMyStage->LocalPlayer->SetLockState(value);
}

// Waits for: the inspection window.
bool StageCharacterState::InspectionBlocked() {
  return false;
}

// Waits for: the inspection window.
void StageCharacterState::ShowInspection() {}

// Waits for: the quick slots' disabled marks.
void StageCharacterState::ClearDisabledQuickSlots() {}

// Waits for: the second quick bar's switch.
bool StageCharacterState::SecondBarSwitch() {
  return false;
}

}  // namespace vaelmoor
