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

// Constant: the stage's handler of message 135 shows nothing; the field writes the line.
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

void StageCharacterState::SetTimedModeText(const std::u16string& text, bool counting) {
  GetStageState().BonusTimeText = text;
  if (counting) GetStageState().BonusMode = 2;
}

void StageCharacterState::EndTimedMode() {
  if (g_pMyStage != nullptr) OnBonusEnd(*g_pMyStage);
}

// Waits for: the three sprite parts whose flags another player's timed-mode end sets, and a
// reader of SetTimedModeFlags' two bytes (neither is named).
void StageCharacterState::EndPlayerTimedMode(int32_t) {}

// Waits for: the own player's marker value field (known only as "a marker value").
void StageCharacterState::SetOwnMarker(int32_t) {}

// Waits for: the spirits' and player shadows' marker fields (none is named; the
// player's SetMarker byte is documented as having no caller).
void StageCharacterState::SetMarker(int32_t, int32_t) {}

// Waits for: which four display bytes of the own player the option sets (none is named).
void StageCharacterState::SetDisplayOption(bool) {}

void StageCharacterState::SetLockState(int32_t value) {
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    g_pMyStage->LocalPlayer->SetLockState(value);
}

// Waits for: which event object is the stage's current one whose state 7 or 8 stops an
// inspection (none is named).
bool StageCharacterState::InspectionBlocked() {
  return false;
}

// Constant: the installed CharacterStateWithPages opens the windows on the inspected character;
// the stage keeps nothing of it.
void StageCharacterState::ShowInspection() {}

// Waits for: a disabled state of the quick-slot cells (only QuickSlotBar::ClearDisabled names it).
void StageCharacterState::ClearDisabledQuickSlots() {}

// Waits for: a writer of the second switch byte the quick-slot list reads (nothing sets it).
bool StageCharacterState::SecondBarSwitch() {
  return false;
}

}  // namespace vaelmoor
