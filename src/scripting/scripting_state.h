#pragma once

#include <array>
#include <cstdint>

#include "scripting/scripting_settings.h"

struct lua_State;

namespace vaelmoor {

// One entry of the quest progress list beside the minimap; all empty at start-up.
struct QuestListEntry {
  int32_t questId = -1;
  int16_t needLevel = -1;
  uint8_t listed = 0;
};
inline constexpr size_t kQuestListEntries = 16;

// One reward of the quest the NPC dialogue offers: reward id (an item, or in entry 0 a skill),
// a word that stays -1, and the count; -1 everywhere when cleared.
struct QuestRewardSlot {
  int32_t rewardId = -1;
  int32_t unused = -1;
  int32_t count = -1;
};
inline constexpr size_t kQuestRewardSlots = 4;

// One reward of the item quest window: an item id (or in entry 0 a skill id) and its count; -1
// in both when empty.
struct UseItemQuestRewardEntry {
  int32_t rewardId = -1;
  int32_t rewardCount = -1;
};
inline constexpr size_t kUseItemQuestRewards = 4;

// The meet-NPC report (field message 125) as SET_MEETNPC fills it; quest 0 reports nothing.
struct MeetNpcReport {
  uint32_t goalValue = 0;
  uint16_t questNumber = 0;
  uint8_t goalIndex = 0;
  uint8_t infoByte = 0;
};

// The operator event-buff list of ADD_OPERATOR_EVENTBUFF_01 (flag 0: no list).
struct OperatorEventBuffList {
  int32_t flag = 0;
  std::array<int32_t, 20> itemIds{};
  std::array<int64_t, 20> stamps{};
};

// The scripting folder's value globals. Main thread.
struct ScriptingState {
  ScriptingSettings settings;
  // What QSTATE remembers of its last call: the NPC id and its mark.
  int32_t lastQuestStateNpc = 0;
  int32_t lastQuestStateMark = -1;
  std::array<QuestListEntry, kQuestListEntries> questList{};
  int32_t questListCount = 0;

  // What the NPC-script functions leave for the NPC dialogue's click handlers: the number a
  // warp button carries, the new-shop kind, the shop flags, the offered quest's rewards with
  // its id (and the two words cleared with it), and the byte that keeps a conversation which
  // changed a quest from also sending the meet report.
  int32_t PendingWarpNumber = 0;
  int32_t NewShopKind = 0;
  uint8_t LegendWeaponShopFlag = 0;
  uint8_t GaboShopFlag = 0;
  uint8_t EightYearsShopFlag = 0;
  std::array<QuestRewardSlot, kQuestRewardSlots> QuestRewardSlots{};
  int32_t RewardQuestId = -1;
  std::array<int32_t, 2> RewardQuestWords{-1, -1};
  uint8_t QuestDialogPending = 0;
  // The item quest window's rewards, the reward chosen in it (-1 none) and its quest, which
  // the window's completion button reports.
  std::array<UseItemQuestRewardEntry, kUseItemQuestRewards> UseItemQuestReward{};
  int32_t ChosenRewardIndex = -1;
  int32_t CompletionQuestId = 0;
  MeetNpcReport meetReport;
  // Whether the refusal of a button past what the NPC dialog shows was logged since it last
  // took one (one line per filled dialog, not one per refused call).
  bool npcButtonRefusalLogged = false;
  // The serial the report's header carries, taken when the functions are registered.
  uint32_t meetReportSerial = 0;
  // The faction on/off value the queries answer (its owner sets it from message 351); the
  // blood-room value is the field's raid time.
  uint32_t FactionOnOffValue = 0;
  OperatorEventBuffList operatorEventBuffs;
};

ScriptingState& GetScriptingState();

// Closes the script state (when open), empties the quest table, puts the null NPC-script and
// quest-script ports (of the world, the own state and the quest trees) back and every value above.
void ResetScriptingState();

}  // namespace vaelmoor
