/*
 * Stands in for the stage behind the own state port: queries return preset fields, and
 * notifications are stored for the test to inspect. Calls without arguments go into one list of
 * names, while those with data go into a typed list of their own. Order is therefore kept within
 * each list but not between them. Raw records are copied as they arrive, so they can be checked
 * after the sender's buffer is gone.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "field/own_state_stage_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers with the values set and records each call by name
// (with the buffs, the pets and the records it was given).
class OwnStateStagePortFake final : public OwnStateStagePort {
 public:
  OwnStateStagePortFake() { SetOwnStateStagePort(this); }
  // Clears the port to null without restoring a previous one, so two of these fakes must not be
  // alive together.
  ~OwnStateStagePortFake() override { SetOwnStateStagePort(nullptr); }
  OwnStateStagePortFake(const OwnStateStagePortFake&) = delete;
  OwnStateStagePortFake& operator=(const OwnStateStagePortFake&) = delete;

  ReviveRules Revive() override { return rules; }
  void HideAutoHuntSubDialogs() override { calls.push_back("HideAutoHuntSubDialogs"); }
  void ShowReviveWindow() override { calls.push_back("ShowReviveWindow"); }
  void KeepExperienceChange(int64_t change) override { experience_changes.push_back(change); }
  int32_t BonusTheme() override { return bonus_theme; }
  int32_t EventBonusKind() override { return bonus_kind; }
  void UpdatePetGrowth(int32_t which, uint32_t total) override {
    // The total is narrowed to a signed value to fit the shared array type, so a total of
    // 4294967295 is read back as -1; cast it to uint32_t before comparing large totals.
    pet_growth.push_back({which, static_cast<int32_t>(total)});
  }
  void OnOwnLevelUp() override { calls.push_back("OnOwnLevelUp"); }
  // Copies the whole message, kBytes long, so the entry doesn't depend on the message object
  // staying alive.
  void OnLevelUp(const FieldMsg93& message) override {
    level_ups.emplace_back(message.data(), message.data() + FieldMsg93::kBytes);
  }
  void RefreshQuestGuide() override { calls.push_back("RefreshQuestGuide"); }
  void AddBuffIcons(uint32_t id, uint32_t duration) override {
    added_buffs.push_back({id, duration});
  }
  void RemoveBuffIcons(uint32_t id) override { removed_buffs.push_back(id); }
  // Reads a fixed 28 bytes from the pointer; a shorter buffer in a test would be read past its
  // end.
  void OnTorchLight(const uint8_t* record) override { torch.emplace_back(record, record + 28); }
  void AfterMapBuffs() override { calls.push_back("AfterMapBuffs"); }
  void UpdateQuestTracker() override { calls.push_back("UpdateQuestTracker"); }
  void SetPlayerDisplayValue(int32_t character_id, int32_t value) override {
    display_values.push_back({character_id, value});
  }
  void LoadOptions() override { calls.push_back("LoadOptions"); }
  void ClearBuffDurations() override { calls.push_back("ClearBuffDurations"); }
  bool SuppressFieldEffects() override { return suppress; }
  // Like the torch record but 32 bytes long, and kept in its own list.
  void OnPickupEffect(const uint8_t* record) override { pickups.emplace_back(record, record + 32); }
  void ShowQuestRewardDialog() override { calls.push_back("ShowQuestRewardDialog"); }
  void BroadcastOwnSync() override { calls.push_back("BroadcastOwnSync"); }
  void OnOwnInfoForBoardGame() override { calls.push_back("OnOwnInfoForBoardGame"); }
  void RebuildQuestTrees() override { calls.push_back("RebuildQuestTrees"); }

  // Returned by value from Revive, so a test may change it between calls and the next query sees
  // the new rules.
  ReviveRules rules;
  int32_t bonus_theme = 0;
  int32_t bonus_kind = 0;
  std::vector<std::string> calls;
  std::vector<int64_t> experience_changes;
  std::vector<std::array<int32_t, 2>> pet_growth;
  std::vector<std::vector<uint8_t>> level_ups;
  std::vector<std::array<uint32_t, 2>> added_buffs;
  std::vector<uint32_t> removed_buffs;
  std::vector<std::vector<uint8_t>> torch;
  std::vector<std::array<int32_t, 2>> display_values;
  bool suppress = false;
  std::vector<std::vector<uint8_t>> pickups;
};

}  // namespace vaelmoor::test
