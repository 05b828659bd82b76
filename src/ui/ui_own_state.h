/*
 * Adapts the own state to the port the gui toolkit asks, forwarding calls with their arguments and
 * results unchanged to one StateOwnState member. PetActionCooldown is the exception and is defined
 * in the .cpp, which keeps the stage's headers out of this one. The adapter stores no answers of
 * its own, so each call asks its source afresh.
 */
#pragma once

#include <string>

#include "gui/own_state_port.h"
#include "state/state_own_state.h"

namespace vaelmoor {

// The toolkit's view of the own state with the stage's pet cool-down; every other question goes
// to the own state. Main thread.
class UiOwnState final : public OwnStatePort {
 public:
  // This overload returns the record by value; the one further down takes a caller's buffer and
  // returns a bool. Both are overridden here because overriding just one would hide the other from
  // callers that hold a UiOwnState.
  OwnItemRecord GetItemRecord(int32_t pocket, int32_t index) override {
    return state_.GetItemRecord(pocket, index);
  }
  uint8_t GetJobCode() override { return state_.GetJobCode(); }
  uint16_t StatPoints() override { return state_.StatPoints(); }
  uint16_t SkillPoints() override { return state_.SkillPoints(); }
  int32_t ExcludedSkillId() override { return state_.ExcludedSkillId(); }
  int32_t SpecialSlotItemId() override { return state_.SpecialSlotItemId(); }
  // The stage's pet combine cool-down: 400 after a pet action, counted down by the stage.
  int32_t PetActionCooldown() override;
  int32_t PetItemIdInUse() override { return state_.PetItemIdInUse(); }
  int32_t UnseenQuestEntries() override { return state_.UnseenQuestEntries(); }
  int32_t MessengerRowCount(int32_t row) override { return state_.MessengerRowCount(row); }
  bool InGroup() override { return state_.InGroup(); }
  int32_t GroupLeaderId() override { return state_.GroupLeaderId(); }
  OwnSkillRow SkillRow(int32_t tab, int32_t row) override { return state_.SkillRow(tab, row); }
  // This and ToggleListLookup have the same signature but are separate questions to the own state.
  // Swapping the two forwards would still compile, so keep each on its namesake.
  bool ToggleListContains(int32_t skillId) override { return state_.ToggleListContains(skillId); }
  bool ToggleListLookup(int32_t skillId) override { return state_.ToggleListLookup(skillId); }
  uint8_t ToggleRequirement(int32_t skillId) override { return state_.ToggleRequirement(skillId); }
  uint8_t ToggleCapacity() override { return state_.ToggleCapacity(); }
  int8_t SelectedToggleRow() override { return state_.SelectedToggleRow(); }
  int32_t ToggleGaugeMaximum(int32_t skillId) override {
    return state_.ToggleGaugeMaximum(skillId);
  }
  bool SkillViewReceived() override { return state_.SkillViewReceived(); }
  // The level comes back through the pointer and the bool is a separate answer, so a caller needs
  // to look at both.
  bool ReceivedSkillLevel(int32_t tab, int32_t row, uint8_t* level) override {
    return state_.ReceivedSkillLevel(tab, row, level);
  }
  // The buffer belongs to the caller. The pointer is passed on as it came, with no length beside
  // it, and this class neither reads nor writes through it.
  bool GetItemRecord(int32_t pocket, int32_t index, uint8_t* record184) override {
    return state_.GetItemRecord(pocket, index, record184);
  }
  bool FindItemInRange8996() override { return state_.FindItemInRange8996(); }
  bool HasItemRange8950201() override { return state_.HasItemRange8950201(); }
  bool HasItemRange8950231() override { return state_.HasItemRange8950231(); }
  int32_t PlayerLevel() override { return state_.PlayerLevel(); }
  int32_t CountHeldItems(int32_t itemId) override { return state_.CountHeldItems(itemId); }
  bool IsEmoticonText(const std::u16string& text) override { return state_.IsEmoticonText(text); }
  std::u16string OwnCharacterName() override { return state_.OwnCharacterName(); }

 private:
  // Held by value, so it lives exactly as long as the adapter and the forwards need no null check.
  StateOwnState state_;
};

}  // namespace vaelmoor
