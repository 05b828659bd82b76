/*
 * Takes in character state changes and keeps them for a test to check, registered as the port from
 * construction to destruction. Some calls leave only their name in calls; those whose value is
 * kept go to a field or list of their own and do not appear in calls. Order is therefore known
 * within one list but not across lists. The two queries answer from fields that no call here
 * changes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "field/character_state_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records each call by name with what it was given.
class CharacterStatePortFake final : public CharacterStatePort {
 public:
  CharacterStatePortFake() { SetCharacterStatePort(this); }
  ~CharacterStatePortFake() override { SetCharacterStatePort(nullptr); }
  CharacterStatePortFake(const CharacterStatePortFake&) = delete;
  CharacterStatePortFake& operator=(const CharacterStatePortFake&) = delete;

  // The record is not read, here or in OnPlayerModeClear, so its content has no effect on what is
  // logged.
  void OnItemCountNotice(const uint8_t*) override { calls.push_back("OnItemCountNotice"); }
  void OnPlayerModeClear(const uint8_t*) override { calls.push_back("OnPlayerModeClear"); }
  void OnStoragePage(const uint8_t* record) override {
    // Copies exactly 7380 bytes, so the record must be at least that long even if the test looks
    // only at its start.
    storage_pages.emplace_back(record, record + 7380);
  }
  void ClearOwnModeValue() override { calls.push_back("ClearOwnModeValue"); }
  // Overwrites rather than appends: after 100 and then 250 only 250 is left, and a call with 0
  // alone looks the same as no call.
  void SetStoredMoney(int64_t amount) override { stored_money = amount; }
  void SetTimedModeText(const std::u16string& text, bool counting) override {
    // A text and its flag share one index across the two lists, so both must be pushed on each
    // call.
    timed_texts.push_back(text);
    timed_counting.push_back(counting);
  }
  void EndTimedMode() override { calls.push_back("EndTimedMode"); }
  void EndPlayerTimedMode(int32_t character) override { ended_players.push_back(character); }
  void SetOwnMarker(int32_t value) override { own_markers.push_back(value); }
  void SetMarker(int32_t character, int32_t value) override {
    markers.push_back({character, value});
  }
  void SetDisplayOption(bool on) override { display_options.push_back(on); }
  void SetLockState(int32_t value) override { lock_states.push_back(value); }
  bool InspectionBlocked() override { return inspection_blocked; }
  void ShowInspection() override { calls.push_back("ShowInspection"); }
  void ClearDisabledQuickSlots() override { calls.push_back("ClearDisabledQuickSlots"); }
  bool SecondBarSwitch() override { return second_bar_switch; }

  bool inspection_blocked = false;
  bool second_bar_switch = false;
  int64_t stored_money = 0;
  std::vector<std::string> calls;
  std::vector<std::vector<uint8_t>> storage_pages;
  std::vector<std::u16string> timed_texts;
  std::vector<bool> timed_counting;
  std::vector<int32_t> ended_players;
  std::vector<int32_t> own_markers;
  std::vector<std::array<int32_t, 2>> markers;
  std::vector<bool> display_options;
  std::vector<int32_t> lock_states;
};

}  // namespace vaelmoor::test
