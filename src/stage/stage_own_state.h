#pragma once

#include "field/own_state_stage_port.h"

namespace vaelmoor {

// The own-state messages' stage side: the buff icons; the rest has no stage side yet and does
// what the null port does.
class StageOwnState final : public OwnStateStagePort {
 public:
  ReviveRules Revive() override;
  void HideAutoHuntSubDialogs() override;
  void ShowReviveWindow() override;
  void KeepExperienceChange(int64_t) override;
  int32_t BonusTheme() override;
  int32_t EventBonusKind() override;
  void UpdatePetGrowth(int32_t, uint32_t) override;
  void OnOwnLevelUp() override;
  void OnLevelUp(const FieldMsg93&) override;
  void RefreshQuestGuide() override;
  void AddBuffIcons(uint32_t id, uint32_t duration) override;
  void RemoveBuffIcons(uint32_t id) override;
  void OnTorchLight(const uint8_t*) override;
  // The toggle bar's icons go, then the toggled skills follow the soul form again.
  void AfterMapBuffs() override;
  void UpdateQuestTracker() override;
  void SetPlayerDisplayValue(int32_t, int32_t) override;
  void LoadOptions() override;
  void ClearBuffDurations() override;
  bool SuppressFieldEffects() override;
  void OnPickupEffect(const uint8_t*) override;
  void ShowQuestRewardDialog() override;
  void BroadcastOwnSync() override;
  void OnOwnInfoForBoardGame() override;
  void RebuildQuestTrees() override;
};

}  // namespace vaelmoor
