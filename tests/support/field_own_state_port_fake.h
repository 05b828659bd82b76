/*
 * Simulates the own player's state for field code with a mix of fixed answers, logs and a few
 * values that really change. Item requests, HP and SP, the pet values and the skill cooldowns are
 * written by calls and can be checked afterwards; calls without data worth keeping add their bare
 * name to `calls`. It does not register itself, so a test passes it on or registers it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "field/field_own_state_port.h"

namespace vaelmoor::test {

// Answers with the values set; StartItemRequest sets the flag and records the timers given.
class FieldOwnStatePortFake : public FieldOwnStatePort {
 public:
  bool IsBusy() override { return busy; }
  bool ItemRequestPending() override { return request_pending; }
  void StartItemRequest(int32_t timer) override {
    // Stays true until the test clears it, since no call here ends a request. A second start is
    // not refused; it adds another timer.
    request_pending = true;
    request_timers.push_back(timer);
  }
  int32_t ItemUseCounter() override { return use_counter; }
  bool CheckItemKind47Use(int32_t slot) override {
    // The slot is logged whether or not the use is allowed, and the answer does not depend on it.
    kind47_slots.push_back(slot);
    return kind47_allowed;
  }
  int32_t PetId() override { return pet_id; }
  bool StatusFlag() override { return status_flag; }
  bool HoldsStatusItem() override { return holds_status_item; }
  int32_t StatusValue() override { return status_value; }
  bool IsInIdList(int32_t id) override {
    for (const int32_t listed : id_list)
      if (listed == id) return true;
    return false;
  }
  void OnStateMessage(uint32_t id, const uint8_t* record, size_t size) override {
    // Copies the bytes, so the entry stays valid once the caller reuses its buffer.
    messages.push_back({id, std::vector<uint8_t>(record, record + size)});
  }
  void RefreshAvailableQuests() override { calls.push_back("RefreshAvailableQuests"); }
  void RefreshQuestProgress() override { calls.push_back("RefreshQuestProgress"); }
  void UpdateUseItemQuestData() override { calls.push_back("UpdateUseItemQuestData"); }
  int32_t QuestState(int32_t quest) override {
    const auto it = quest_states.find(quest);
    // A quest that is not listed answers 0, just like one listed with state 0.
    return it == quest_states.end() ? 0 : it->second;
  }
  int64_t Experience() override { return experience; }
  int64_t Money() override { return money; }
  // Keeps the latest pair only; the initial -1 in both fields shows that no call has come yet.
  void SetHpSp(int32_t hp_value, int32_t sp_value) override {
    hp = hp_value;
    sp = sp_value;
  }
  // Logged without changing hp or sp, as this class knows no maximum to fill them to.
  void FillHpSp() override { calls.push_back("FillHpSp"); }
  int32_t MatchState() override { return match_state; }
  int32_t SecondMatchState() override { return second_match_state; }
  // The range check comes first so that a bad index answers false instead of reading outside the
  // array.
  bool HasPet(int32_t which) override { return which >= 0 && which < 2 && has_pet[which]; }
  // Masks the index to its lowest bit rather than rejecting it, so 2 reads element 0 and 3 reads
  // element 1, although HasPet answers false for both.
  uint32_t PreviousPetValue(int32_t which) override { return pet_values[which & 1]; }
  void SetPreviousPetValue(int32_t which, uint32_t value) override {
    pet_values[which & 1] = value;
  }
  int32_t SkillIdAt(int32_t tab, int32_t index) override {
    const auto it = skills.find({tab, index});
    // An unknown place answers id 0 and is not added to the map.
    return it == skills.end() ? 0 : it->second[0];
  }
  void SetSkillCooldown(int32_t tab, int32_t index, int32_t remaining, int32_t length) override {
    // Here operator[] does create a missing entry, filled with zeros, so a cooldown set on an
    // unknown place is kept with id 0.
    auto& skill = skills[{tab, index}];
    skill[1] = remaining;
    // A negative length means keep the old one: {5, 0, 30} with remaining 12 and length -1 becomes
    // {5, 12, 30}, while length 40 would give {5, 12, 40}.
    if (length >= 0) skill[2] = length;
  }
  void SetValuePair(int32_t value, int32_t second, int32_t index) override {
    value_pairs.push_back({value, second, index});
  }
  uint8_t JobGrowthByte() override { return job_growth; }
  int32_t Level() override { return level; }
  int32_t EntryAllowance() override { return entry_allowance; }
  int32_t Value723() override { return value723; }
  bool CheckPickedItem(int32_t id) override {
    // Logged before answering, so refused items appear in the list as well.
    picked.push_back(id);
    return picked_result;
  }
  void ShowTitle(const std::u16string& text, uint32_t a, uint32_t b) override {
    titles.push_back(text);
    // Pushed together with the text, so the same index in `titles` and `title_values` belongs to
    // one call.
    title_values.push_back({a, b});
  }
  void UpdateUseItemQuestButtons() override { calls.push_back("UpdateUseItemQuestButtons"); }
  void AfterOwnInfo() override { calls.push_back("AfterOwnInfo"); }
  ItemData ItemRecord(int32_t pocket, int32_t index) override {
    record_requests.push_back({pocket, index});
    // Returns a copy of the one shared record for every place, so changes made by the caller do
    // not reach item_record.
    return item_record;
  }
  std::u16string ItemInfoText(int32_t id, const std::u16string& note) override {
    info_requests.push_back(id);
    // The separator lets a test check that the note was passed on: the default text with note "x3"
    // gives "Item|x3", and an empty note gives "Item|".
    return item_text + u"|" + note;
  }
  bool AnnounceItem(int32_t id) override {
    announced.push_back(id);
    return announce_result;
  }

  bool busy = false;
  bool request_pending = false;
  std::vector<int32_t> request_timers;
  int32_t use_counter = 0;
  bool kind47_allowed = true;
  std::vector<int32_t> kind47_slots;
  int32_t pet_id = 0;
  bool status_flag = false;
  bool holds_status_item = false;
  // Starts at 1, as level and entry_allowance do, so a test of the zero case has to set it.
  int32_t status_value = 1;
  std::vector<int32_t> id_list;
  std::vector<int32_t> announced;
  bool announce_result = true;
  struct Message {
    uint32_t id;
    std::vector<uint8_t> record;
  };
  std::vector<Message> messages;
  std::vector<std::string> calls;
  std::map<int32_t, int32_t> quest_states;
  int64_t experience = 0;
  int64_t money = 0;
  int32_t hp = -1;
  int32_t sp = -1;
  int32_t match_state = 0;
  int32_t second_match_state = 0;
  std::array<bool, 2> has_pet{};
  std::array<uint32_t, 2> pet_values{};
  // (tab, index) -> {id, remaining, length}
  std::map<std::pair<int32_t, int32_t>, std::array<int32_t, 3>> skills;
  std::vector<std::array<int32_t, 3>> value_pairs;
  uint8_t job_growth = 0;
  int32_t level = 1;
  int32_t entry_allowance = 1;
  int32_t value723 = 0;
  std::vector<int32_t> picked;
  bool picked_result = true;
  std::vector<std::u16string> titles;
  std::vector<std::array<uint32_t, 2>> title_values;
  // ItemInfoText answers item_text, '|' and the note; the ids asked for.
  std::u16string item_text = u"Item";
  std::vector<int32_t> info_requests;
  // ItemRecord answers item_record; the places asked for.
  ItemData item_record{};
  std::vector<std::array<int32_t, 2>> record_requests;
};

}  // namespace vaelmoor::test
