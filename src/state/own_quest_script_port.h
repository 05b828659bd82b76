#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The quest scripts as the own character state asks them: the quests' goals, the rebuild of
// the quest progress list and the NPCs' re-evaluation of their quest marks. Implemented by the
// scripting; main thread.
// Implemented by: scripting/
class OwnQuestScriptPort {
 public:
  virtual ~OwnQuestScriptPort() = default;
  // An integer quest function of the quest script ("getkillMonsterID", "getGoalItem", ...) for
  // the quest id; `index` is the second argument of the two-argument ones (0 for the others).
  virtual int32_t QuestGoal(const char* function, int32_t questId, int32_t index) = 0;
  // Rebuilds the list of quests under way beside the minimap.
  virtual void FillQuestProgressList() = 0;
  // The same list after one quest's progress message (MyInfoState::RefreshQuestProgress).
  virtual void RefreshQuestProgress() = 0;
  // Counts the quests on offer that the player has not viewed yet, then rebuilds that list.
  virtual void CountNewQuests() = 0;
  // Runs every NPC script of the map and its quest-mark check; with the spirit object too.
  virtual void RefreshNpcQuestStates(bool withExtraObject) = 0;
  // The quest list (field message 121, the whole message) and one quest's progress (128)
  // applied to the own state's quest records.
  virtual void ApplyQuestList(const uint8_t* message, size_t size) = 0;
  virtual void ApplyQuestProgress(const uint8_t* message, size_t size) = 0;
  // Fills the one quest reward table (its quest id and four rewards) for the quest.
  virtual void FillQuestRewards(int32_t questId) = 0;
  // The item quest window of the carried quest scroll: its texts and rewards, then its buttons.
  virtual void UpdateUseItemQuestData() = 0;
  virtual void UpdateUseItemQuestButtons() = 0;
};

// No scripts: every goal reads 0, nothing is rebuilt, re-evaluated or filled.
class NullOwnQuestScriptPort final : public OwnQuestScriptPort {
 public:
  int32_t QuestGoal(const char*, int32_t, int32_t) override { return 0; }
  void FillQuestProgressList() override {}
  void RefreshQuestProgress() override {}
  void CountNewQuests() override {}
  void RefreshNpcQuestStates(bool) override {}
  void ApplyQuestList(const uint8_t*, size_t) override {}
  void ApplyQuestProgress(const uint8_t*, size_t) override {}
  void FillQuestRewards(int32_t) override {}
  void UpdateUseItemQuestData() override {}
  void UpdateUseItemQuestButtons() override {}
};

// The installed port (not owned); null puts the null one back. Main thread.
void SetOwnQuestScriptPort(OwnQuestScriptPort* port);
OwnQuestScriptPort& GetOwnQuestScriptPort();

}  // namespace vaelmoor
