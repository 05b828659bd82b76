#pragma once

#include "gui/own_state_port.h"

namespace vaelmoor {

// The GUI toolkit's view of the own character state: item records, job, level, points, the
// special pocket-4 items, the summoned pet, the party leader, the unseen quests, the messenger
// rows, the toggle-skill list and the name. What nothing writes (the excluded skill, the special
// slot, the toggle capacity and selected row, the received skill view) answers as the null twin
// does; so does everything without a state.
class StateOwnState final : public OwnStatePort {
 public:
  OwnItemRecord GetItemRecord(int32_t pocket, int32_t index) override;
  uint8_t GetJobCode() override;
  uint16_t StatPoints() override;
  uint16_t SkillPoints() override;
  int32_t ExcludedSkillId() override;
  int32_t SpecialSlotItemId() override;
  int32_t PetActionCooldown() override;
  int32_t PetItemIdInUse() override;
  int32_t UnseenQuestEntries() override;
  int32_t MessengerRowCount(int32_t row) override;
  bool InGroup() override;
  int32_t GroupLeaderId() override;
  OwnSkillRow SkillRow(int32_t tab, int32_t row) override;
  bool ToggleListContains(int32_t skillId) override;
  bool ToggleListLookup(int32_t skillId) override;
  uint8_t ToggleRequirement(int32_t skillId) override;
  uint8_t ToggleCapacity() override;
  int8_t SelectedToggleRow() override;
  int32_t ToggleGaugeMaximum(int32_t skillId) override;
  bool SkillViewReceived() override;
  bool ReceivedSkillLevel(int32_t tab, int32_t row, uint8_t* level) override;
  bool GetItemRecord(int32_t pocket, int32_t index, uint8_t* record184) override;
  bool FindItemInRange8996() override;
  bool HasItemRange8950201() override;
  bool HasItemRange8950231() override;
  int32_t PlayerLevel() override;
  int32_t CountHeldItems(int32_t itemId) override;
  bool IsEmoticonText(const std::u16string& text) override;
  std::u16string OwnCharacterName() override;
};

}  // namespace vaelmoor
