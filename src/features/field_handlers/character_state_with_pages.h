#pragma once

#include "field/character_state_port.h"
#include "stage/stage_character_state.h"

namespace vaelmoor {

// The character state messages with the item pages of dialog 24000 (MyStage::OnStoragePage)
// and the inspected character's record for the static content; every other call goes to the
// stage.
class CharacterStateWithPages final : public CharacterStatePort {
 public:
  void OnItemCountNotice(const uint8_t* r) override { stage_.OnItemCountNotice(r); }
  void OnPlayerModeClear(const uint8_t* r) override { stage_.OnPlayerModeClear(r); }
  // The 7380-byte copy of message 170.
  void OnStoragePage(const uint8_t* record) override;
  void ClearOwnModeValue() override { stage_.ClearOwnModeValue(); }
  void SetStoredMoney(int64_t amount) override { stage_.SetStoredMoney(amount); }
  void SetTimedModeText(const std::u16string& text, bool counting) override {
    stage_.SetTimedModeText(text, counting);
  }
  void EndTimedMode() override { stage_.EndTimedMode(); }
  void EndPlayerTimedMode(int32_t c) override { stage_.EndPlayerTimedMode(c); }
  void SetOwnMarker(int32_t value) override { stage_.SetOwnMarker(value); }
  void SetMarker(int32_t c, int32_t value) override { stage_.SetMarker(c, value); }
  void SetDisplayOption(bool on) override { stage_.SetDisplayOption(on); }
  void SetLockState(int32_t value) override { stage_.SetLockState(value); }
  bool InspectionBlocked() override { return stage_.InspectionBlocked(); }
  // Keeps the inspected record for the static content, opens the skill, inventory and character
  // windows on it and dresses its figure.
  void ShowInspection() override;
  void ClearDisabledQuickSlots() override { stage_.ClearDisabledQuickSlots(); }
  bool SecondBarSwitch() override { return stage_.SecondBarSwitch(); }

 private:
  StageCharacterState stage_;
};

}  // namespace vaelmoor
