#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

// The map and event states that decide the own character's revival (message 72).
struct ReviveRules {
  bool factionZoneSide0 = false;       // a faction zone event map of side 0
  bool chaosWarOnMap = false;          // Chaos War state 1 on a Chaos War map
  bool crossServerWarOnStage = false;  // the cross-server war state 1 on its stage
  bool gtEventOnMap = false;           // the gt event active on its map
  bool pvpLeagueOnMap = false;         // the PvP league active on its gt map copy
  int32_t fateWarState = 0;
  int32_t channelIndex = 0;
  bool infinityDungeonEnd = false;  // the infinity dungeon's state 3 on its map
  bool isGtEventMap = false;        // the current map is the gt event map
};

// What the own-state messages ask of the stage (MyStage, its HUD and dialogs). Implemented by
// the stage's owner; main thread, inside a receive step.
// Implemented by: stage/
class OwnStateStagePort {
 public:
  virtual ~OwnStateStagePort() = default;
  virtual ReviveRules Revive() = 0;
  // Death: AutoHunt's sub-dialogs go; the revive window (dialog 70575, the screen effect 3, the
  // special maps' dialog 71070, the TraGr map's exception) after the top dialogs closed.
  virtual void HideAutoHuntSubDialogs() = 0;
  virtual void ShowReviveWindow() = 0;
  // Experience: the stage keeps the change; the bonus theme (0 none) and the event bonus kind.
  virtual void KeepExperienceChange(int64_t change) = 0;
  virtual int32_t BonusTheme() = 0;
  virtual int32_t EventBonusKind() = 0;
  // A pet's new total (0 first pet, 1 second): its shown object's growth value follows.
  virtual void UpdatePetGrowth(int32_t which, uint32_t total) = 0;
  // Level up: the quest tracker and the level-up byte (own), MyStage::OnLevelUp (everyone),
  // then the quest guide's refresh.
  virtual void OnOwnLevelUp() = 0;
  virtual void OnLevelUp(const FieldMsg93& message) = 0;
  virtual void RefreshQuestGuide() = 0;
  // The skill and buff icons of a buff (119 adds with its duration, 120 removes).
  virtual void AddBuffIcons(uint32_t id, uint32_t duration) = 0;
  virtual void RemoveBuffIcons(uint32_t id) = 0;
  // The torch light (MyStage::OnFieldMsg113) and the clean-up after message 115 (the buff
  // slots of dialog 18609 and MyStage::ClearMapBuffs).
  virtual void OnTorchLight(const uint8_t* record) = 0;
  virtual void AfterMapBuffs() = 0;
  // MyStage::UpdateQuestTracker (the job change).
  virtual void UpdateQuestTracker() = 0;
  // The display value of the own player (character id MyCharacterId) or of every in-use,
  // shown player of the pool with that server id.
  virtual void SetPlayerDisplayValue(int32_t character_id, int32_t value) = 0;
  // LoadOptionData and LoadGameUISettings after the option values arrived.
  virtual void LoadOptions() = 0;
  // The durations of the buff bar and the skill-buff bar back to 0 (the icons stay).
  virtual void ClearBuffDurations() = 0;
  // The stage's byte that keeps messages 723 and 725 quiet.
  virtual bool SuppressFieldEffects() = 0;
  // MyStage::OnFieldMsg725: the pick-up effect.
  virtual void OnPickupEffect(const uint8_t* record) = 0;
  // Dialog 16024 shown with the quest rewards and given the focus.
  virtual void ShowQuestRewardDialog() = 0;
  // After the own info (101) and at the own arrival on a map (30): the PlayerSync of the own
  // player and its two pets broadcast to the peers. The QWKeeper board game's own-info step
  // while it runs follows the own info.
  virtual void BroadcastOwnSync() = 0;
  virtual void OnOwnInfoForBoardGame() = 0;
  // After the quest list (121): the quest windows' lists and trees rebuilt (15335 with every
  // quest, 16000 without quests 194..196 in category 1), the reward talk and the guide.
  virtual void RebuildQuestTrees() = 0;
};

// Installed until the owner installs its own: nothing stored or shown, no event on any map,
// no bonus theme or kind.
class NullOwnStateStagePort final : public OwnStateStagePort {
 public:
  ReviveRules Revive() override { return {}; }
  void HideAutoHuntSubDialogs() override {}
  void ShowReviveWindow() override {}
  void KeepExperienceChange(int64_t) override {}
  int32_t BonusTheme() override { return 0; }
  int32_t EventBonusKind() override { return 0; }
  void UpdatePetGrowth(int32_t, uint32_t) override {}
  void OnOwnLevelUp() override {}
  void OnLevelUp(const FieldMsg93&) override {}
  void RefreshQuestGuide() override {}
  void AddBuffIcons(uint32_t, uint32_t) override {}
  void RemoveBuffIcons(uint32_t) override {}
  void OnTorchLight(const uint8_t*) override {}
  void AfterMapBuffs() override {}
  void UpdateQuestTracker() override {}
  void SetPlayerDisplayValue(int32_t, int32_t) override {}
  void LoadOptions() override {}
  void ClearBuffDurations() override {}
  bool SuppressFieldEffects() override { return false; }
  void OnPickupEffect(const uint8_t*) override {}
  void ShowQuestRewardDialog() override {}
  void BroadcastOwnSync() override {}
  void OnOwnInfoForBoardGame() override {}
  void RebuildQuestTrees() override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetOwnStateStagePort(OwnStateStagePort* port);
OwnStateStagePort& GetOwnStateStagePort();

}  // namespace vaelmoor
