#include "stage/stage_character_state.h"

#include "objects/my_player_object.h"
#include "stage/combat_messages_port.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"

namespace vaelmoor {
namespace {

constexpr size_t kConditionEndBytes = 20;  // the dispatcher's copy of message 136

}  // namespace

void StageCharacterState::OnItemCountNotice(const uint8_t*) {}

// The condition end is the combat code's.
void StageCharacterState::OnPlayerModeClear(const uint8_t* record) {
  GetCombatMessagesPort().OnConditionEnd(record, kConditionEndBytes);
}

void StageCharacterState::OnStoragePage(const uint8_t*) {}

// Only a mode of kind 2 carries a value to clear.
void StageCharacterState::ClearOwnModeValue() {
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Display().modeByte == 2)
    g_pMyInfoState->Display().modeValue = 0;
}

void StageCharacterState::SetStoredMoney(int64_t amount) {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Pockets().storedMoney = amount;
}

void StageCharacterState::SetTimedModeText(const std::u16string&) {}

void StageCharacterState::EndTimedMode() {}

void StageCharacterState::EndPlayerTimedMode(int32_t) {}

void StageCharacterState::SetOwnMarker(int32_t) {}

void StageCharacterState::SetMarker(int32_t, int32_t) {}

void StageCharacterState::SetDisplayOption(bool) {}

void StageCharacterState::SetLockState(int32_t value) {
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    g_pMyStage->LocalPlayer->SetLockState(value);
}

bool StageCharacterState::InspectionBlocked() {
  return false;
}

void StageCharacterState::ShowInspection() {}

void StageCharacterState::ClearDisabledQuickSlots() {}

bool StageCharacterState::SecondBarSwitch() {
  return false;
}

}  // namespace vaelmoor
