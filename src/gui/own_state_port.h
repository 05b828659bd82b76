#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the toolkit reads of one of the player's item records.
struct OwnItemRecord {
  int32_t itemId = 0;
  int16_t count = 0;
  int32_t lockValue = 0;  // above 0: the item may not be dropped
  uint16_t useValue = 0;
};

// One row of a skill window tab: skill id (-1 or 0 empty) and its current level.
struct OwnSkillRow {
  int32_t skillId = -1;
  uint8_t level = 0;
  uint8_t baseLevel = 0;  // the level learned, before bonuses
  int32_t gauge = 0;      // a toggle skill's gauge value
};

inline constexpr int32_t kOwnPocketCount = 6;
inline constexpr int32_t kOwnPocketSlots = 72;

// The player's own state as the toolkit's rules read it. Implemented by the own character
// state; main thread. Every indexed question answers the empty value for an index outside its
// range, so callers may pass computed rows as they are.
// Implemented by: state/
class OwnStatePort {
 public:
  virtual ~OwnStatePort() = default;
  // Pocket 0..5, index 0..71; an empty record (id 0, count 0) otherwise.
  virtual OwnItemRecord GetItemRecord(int32_t pocket, int32_t index) = 0;
  virtual uint8_t GetJobCode() = 0;
  virtual uint16_t StatPoints() = 0;
  virtual uint16_t SkillPoints() = 0;
  virtual int32_t ExcludedSkillId() = 0;
  // The inventory's special slot; 0 or less when empty.
  virtual int32_t SpecialSlotItemId() = 0;
  virtual int32_t PetActionCooldown() = 0;
  virtual int32_t PetItemIdInUse() = 0;
  virtual int32_t UnseenQuestEntries() = 0;
  // The count of a messenger row; 0 for a row it does not have.
  virtual int32_t MessengerRowCount(int32_t row) = 0;
  virtual bool InGroup() = 0;
  virtual int32_t GroupLeaderId() = 0;
  // Tab 1..7 of the skill window; {-1, 0} for a row or tab it does not have.
  virtual OwnSkillRow SkillRow(int32_t tab, int32_t row) = 0;
  // The toggle-skill list: contains, lookup (1, id), the entry's requirement, the capacity and
  // the selected row (-1 none).
  virtual bool ToggleListContains(int32_t skillId) = 0;
  virtual bool ToggleListLookup(int32_t skillId) = 0;
  virtual uint8_t ToggleRequirement(int32_t skillId) = 0;
  virtual uint8_t ToggleCapacity() = 0;
  virtual int8_t SelectedToggleRow() = 0;
  // The toggle-skill list's gauge maximum of a skill; 0 when the list has no such record.
  virtual int32_t ToggleGaugeMaximum(int32_t skillId) = 0;
  // The skill view the server sent for another character is shown, and its level of a row of a
  // tab (1..7); false for a row or tab the view does not hold.
  virtual bool SkillViewReceived() = 0;
  virtual bool ReceivedSkillLevel(int32_t tab, int32_t row, uint8_t* level) = 0;
  // Copies the 184-byte inventory record of a pocket slot; false when there is none.
  virtual bool GetItemRecord(int32_t pocket, int32_t index, uint8_t* record184) = 0;
  // Pocket 4 holds an item with an id above 8996000 and below 8997000.
  virtual bool FindItemInRange8996() = 0;
  // Pocket 4 holds an item with an id from 8950201 up to 8950304.
  virtual bool HasItemRange8950201() = 0;
  // Pocket 4 holds an item with an id from 8950231 up to 8950234.
  virtual bool HasItemRange8950231() = 0;
  // The own character's level.
  virtual int32_t PlayerLevel() = 0;
  // The stack counts of every inventory slot holding the item, added up.
  virtual int32_t CountHeldItems(int32_t itemId) = 0;
  // Whether a text is one of the emoticon shortcut texts (the shortcut-text check).
  virtual bool IsEmoticonText(const std::u16string& text) = 0;
  // The own character's name.
  virtual std::u16string OwnCharacterName() = 0;
};

// Installed until the owner installs its own: no character (empty records, 0 points, no
// skills, no group, no messenger rows).
class NullOwnStatePort final : public OwnStatePort {
 public:
  OwnItemRecord GetItemRecord(int32_t, int32_t) override { return {}; }
  uint8_t GetJobCode() override { return 0; }
  uint16_t StatPoints() override { return 0; }
  uint16_t SkillPoints() override { return 0; }
  int32_t ExcludedSkillId() override { return 0; }
  int32_t SpecialSlotItemId() override { return 0; }
  int32_t PetActionCooldown() override { return 0; }
  int32_t PetItemIdInUse() override { return 0; }
  int32_t UnseenQuestEntries() override { return 0; }
  int32_t MessengerRowCount(int32_t) override { return 0; }
  bool InGroup() override { return false; }
  int32_t GroupLeaderId() override { return 0; }
  OwnSkillRow SkillRow(int32_t, int32_t) override { return {}; }
  bool ToggleListContains(int32_t) override { return false; }
  bool ToggleListLookup(int32_t) override { return false; }
  uint8_t ToggleRequirement(int32_t) override { return 0; }
  uint8_t ToggleCapacity() override { return 0; }
  int8_t SelectedToggleRow() override { return -1; }
  int32_t ToggleGaugeMaximum(int32_t) override { return 0; }
  bool SkillViewReceived() override { return false; }
  bool ReceivedSkillLevel(int32_t, int32_t, uint8_t*) override { return false; }
  bool GetItemRecord(int32_t, int32_t, uint8_t*) override { return false; }
  bool FindItemInRange8996() override { return false; }
  bool HasItemRange8950201() override { return false; }
  bool HasItemRange8950231() override { return false; }
  int32_t PlayerLevel() override { return 0; }
  int32_t CountHeldItems(int32_t) override { return 0; }
  bool IsEmoticonText(const std::u16string&) override { return true; }
  std::u16string OwnCharacterName() override { return {}; }
};

// Main thread. Null restores the null implementation; the port is not owned.
void SetOwnStatePort(OwnStatePort* port);
OwnStatePort& GetOwnStatePort();

}  // namespace vaelmoor
