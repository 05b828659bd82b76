#pragma once

#include "field/own_state_stage_port.h"
#include "stage/stage_own_state.h"

namespace vaelmoor {

// The own-state messages' stage side with the level-up handler of the feature folder; every
// other call goes to the stage's own side.
class OwnStateLevelUp final : public OwnStateStagePort {
 public:
  // The war, event and dungeon states of the current map that decide the own revival.
  ReviveRules Revive() override;
  // The auto-hunt assistant's windows hidden and its run stopped, while it exists.
  void HideAutoHuntSubDialogs() override;
  void ShowReviveWindow() override { stage_.ShowReviveWindow(); }
  void KeepExperienceChange(int64_t change) override { stage_.KeepExperienceChange(change); }
  int32_t BonusTheme() override { return stage_.BonusTheme(); }
  int32_t EventBonusKind() override { return stage_.EventBonusKind(); }
  void UpdatePetGrowth(int32_t which, uint32_t total) override {
    stage_.UpdatePetGrowth(which, total);
  }
  void OnOwnLevelUp() override { stage_.OnOwnLevelUp(); }
  // The 20-byte record of message 93.
  void OnLevelUp(const FieldMsg93& message) override;
  void RefreshQuestGuide() override { stage_.RefreshQuestGuide(); }
  void AddBuffIcons(uint32_t id, uint32_t duration) override { stage_.AddBuffIcons(id, duration); }
  void RemoveBuffIcons(uint32_t id) override { stage_.RemoveBuffIcons(id); }
  // Message 113 after the own state: a lit firework.
  void OnTorchLight(const uint8_t* record) override;
  void AfterMapBuffs() override { stage_.AfterMapBuffs(); }
  void UpdateQuestTracker() override { stage_.UpdateQuestTracker(); }
  void SetPlayerDisplayValue(int32_t character_id, int32_t value) override {
    stage_.SetPlayerDisplayValue(character_id, value);
  }
  void LoadOptions() override { stage_.LoadOptions(); }
  void ClearBuffDurations() override { stage_.ClearBuffDurations(); }
  bool SuppressFieldEffects() override { return stage_.SuppressFieldEffects(); }
  // Message 725: the summoning item's use.
  void OnPickupEffect(const uint8_t* record) override;
  void ShowQuestRewardDialog() override { stage_.ShowQuestRewardDialog(); }
  void BroadcastOwnSync() override { stage_.BroadcastOwnSync(); }
  // The QWKeeper game's soul suction (1P window) or its relay code (2P window).
  void OnOwnInfoForBoardGame() override;
  void RebuildQuestTrees() override { stage_.RebuildQuestTrees(); }

 private:
  StageOwnState stage_;
};

}  // namespace vaelmoor
