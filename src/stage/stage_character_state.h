#pragma once

#include "field/character_state_port.h"

namespace vaelmoor {

// The character state messages' stage side: the own character's lock value (377) and the own
// state's mode value (136). The stage keeps no item-count, storage, stored-money, timed-mode,
// marker or display-option state, no inspection windows and no quick-bar disabling yet; those
// answers stay as the null port gives them.
class StageCharacterState final : public CharacterStatePort {
 public:
  void OnItemCountNotice(const uint8_t* record) override;
  void OnPlayerModeClear(const uint8_t* record) override;
  void OnStoragePage(const uint8_t* record) override;
  void ClearOwnModeValue() override;
  void SetStoredMoney(int64_t amount) override;
  void SetTimedModeText(const std::u16string& text, bool counting) override;
  void EndTimedMode() override;
  void EndPlayerTimedMode(int32_t character) override;
  void SetOwnMarker(int32_t value) override;
  void SetMarker(int32_t character, int32_t value) override;
  void SetDisplayOption(bool on) override;
  void SetLockState(int32_t value) override;
  bool InspectionBlocked() override;
  void ShowInspection() override;
  void ClearDisabledQuickSlots() override;
  bool SecondBarSwitch() override;
};

}  // namespace vaelmoor
