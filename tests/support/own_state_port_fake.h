/*
 * Lets tests script the own state: the code under test asks through the port, and the overrides
 * answer from public fields that the test fills in. One group of methods reads the tables and
 * counts lookups outside them, while a later group answers from single values and mostly logs its
 * calls by name. The two GetItemRecord overloads belong to different groups and share no data, so
 * filling the pockets doesn't affect the raw 184-byte record. The object must outlive the code
 * that queries the port.
 */
#pragma once

// Installed while it lives; answers from the tables below (pockets of 72 records, skill rows per
// tab, messenger rows) and the empty value outside them, as the own state does.

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "gui/own_state_port.h"

namespace vaelmoor::test {

class OwnStatePortFake final : public OwnStatePort {
 public:
  OwnStatePortFake() { SetOwnStatePort(this); }
  // Hands the port null instead of an earlier pointer, so fakes of this type must not overlap in
  // lifetime. That is also why copying is deleted: a copy would never register itself, yet its
  // destructor would still clear the port.
  ~OwnStatePortFake() override { SetOwnStatePort(nullptr); }
  OwnStatePortFake(const OwnStatePortFake&) = delete;
  OwnStatePortFake& operator=(const OwnStatePortFake&) = delete;

  // Both bounds are checked before the array is indexed. An index equal to kOwnPocketSlots is
  // already outside, so it bumps the counter and yields a value-initialised record.
  OwnItemRecord GetItemRecord(int32_t pocket, int32_t index) override {
    if (pocket < 0 || pocket >= kOwnPocketCount || index < 0 || index >= kOwnPocketSlots) {
      ++outOfRangeReads;
      return {};
    }
    return pockets[pocket][index];
  }
  uint8_t GetJobCode() override { return jobCode; }
  uint16_t StatPoints() override { return statPoints; }
  uint16_t SkillPoints() override { return skillPoints; }
  int32_t ExcludedSkillId() override { return excludedSkillId; }
  int32_t SpecialSlotItemId() override { return specialSlotItemId; }
  int32_t PetActionCooldown() override { return petActionCooldown; }
  int32_t PetItemIdInUse() override { return petItemId; }
  int32_t UnseenQuestEntries() override { return unseenQuestEntries; }
  int32_t MessengerRowCount(int32_t row) override {
    if (row < 0 || row >= static_cast<int32_t>(messengerRows.size())) {
      ++outOfRangeReads;
      return 0;
    }
    return messengerRows[row];
  }
  bool InGroup() override { return inGroup; }
  int32_t GroupLeaderId() override { return groupLeaderId; }
  // Uses find, so asking for an unknown tab doesn't add one to the map. With two rows stored under
  // tab 1, rows 0 and 1 are returned, while row 2 or a request for tab 5 gives an empty row and
  // adds one to the counter.
  OwnSkillRow SkillRow(int32_t tab, int32_t row) override {
    auto it = skillTabs.find(tab);
    if (it == skillTabs.end() || row < 0 || row >= static_cast<int32_t>(it->second.size())) {
      ++outOfRangeReads;
      return {};
    }
    return it->second[row];
  }
  bool ToggleListContains(int32_t skillId) override { return toggleList.count(skillId) != 0; }
  int32_t ToggleGaugeMaximum(int32_t skillId) override {
    auto it = gaugeMaximums.find(skillId);
    return it == gaugeMaximums.end() ? 0 : it->second;
  }
  bool SkillViewReceived() override { return skillViewReceived; }
  // On a miss the caller's level is left untouched, so only the return value tells whether it was
  // filled.
  bool ReceivedSkillLevel(int32_t tab, int32_t row, uint8_t* level) override {
    auto it = receivedLevels.find({tab, row});
    if (it == receivedLevels.end()) return false;
    *level = it->second;
    return true;
  }
  std::map<int32_t, int32_t> gaugeMaximums;
  bool skillViewReceived = false;
  std::map<std::pair<int32_t, int32_t>, uint8_t> receivedLevels;
  // Answers from a set separate from the one behind ToggleListContains, so a test can make the two
  // queries disagree about the same skill.
  bool ToggleListLookup(int32_t skillId) override { return toggleLookup.count(skillId) != 0; }
  uint8_t ToggleRequirement(int32_t skillId) override {
    auto it = toggleRequirements.find(skillId);
    return it == toggleRequirements.end() ? 0 : it->second;
  }
  uint8_t ToggleCapacity() override { return toggleCapacity; }
  int8_t SelectedToggleRow() override { return selectedToggleRow; }

  std::array<std::array<OwnItemRecord, kOwnPocketSlots>, kOwnPocketCount> pockets{};
  uint8_t jobCode = 0;
  uint16_t statPoints = 0;
  uint16_t skillPoints = 0;
  int32_t excludedSkillId = 0;
  int32_t specialSlotItemId = 0;
  int32_t petActionCooldown = 0;
  int32_t petItemId = 0;
  int32_t unseenQuestEntries = 0;
  std::vector<int32_t> messengerRows;
  bool inGroup = false;
  int32_t groupLeaderId = 0;
  std::map<int32_t, std::vector<OwnSkillRow>> skillTabs;
  std::set<int32_t> toggleList;
  std::set<int32_t> toggleLookup;
  std::map<int32_t, uint8_t> toggleRequirements;
  uint8_t toggleCapacity = 0;
  int8_t selectedToggleRow = -1;
  int outOfRangeReads = 0;

  // Ignores pocket and index and hands out the one record. The call is logged before the hasRecord
  // check, so refused reads show up too. On success all 184 bytes are written, so the buffer must
  // be at least that large.
  bool GetItemRecord(int32_t pocket, int32_t index, uint8_t* record184) override {
    calls.push_back("record");
    if (!hasRecord) return false;
    std::copy(record.begin(), record.end(), record184);
    return true;
  }
  bool FindItemInRange8996() override {
    calls.push_back("8996");
    return has8996;
  }
  bool HasItemRange8950201() override {
    calls.push_back("8950201");
    return has8950201;
  }
  bool HasItemRange8950231() override {
    calls.push_back("8950231");
    return has8950231;
  }
  int32_t PlayerLevel() override { return level; }
  // The same count is returned for every item id, and the id isn't kept in the log.
  int32_t CountHeldItems(int32_t itemId) override {
    calls.push_back("count");
    return heldCount;
  }
  bool IsEmoticonText(const std::u16string& text) override {
    calls.push_back("emoticon");
    return text == emoticonText;
  }

  bool hasRecord = true;
  std::array<uint8_t, 184> record{};
  bool has8996 = true;
  bool has8950201 = true;
  bool has8950231 = true;
  int32_t level = 1;
  int32_t heldCount = 0;
  std::u16string emoticonText;
  std::u16string ownName;
  std::u16string OwnCharacterName() override { return ownName; }
  // Holds call order for the logging overrides only; PlayerLevel and OwnCharacterName leave no
  // entry here.
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
