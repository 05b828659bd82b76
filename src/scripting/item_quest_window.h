#pragma once

namespace vaelmoor {

class MyInfoState;

// The control ids of the item quest window, which this fill, the quest script functions and
// ui's cases, statics and cells use: the quest's name, contents, time line, information, goals
// and amounts, the four reward cells, the accept, cancel and complete buttons and the hint.
enum ItemQuestControlId {
  kItemQuestDialogId = 16024,
  kItemQuestName = 16025,
  kItemQuestContents = 16026,
  kItemQuestTimeLine = 16027,
  kItemQuestInfo = 16028,
  kItemQuestKillGoal = 16029,
  kItemQuestItemGoal = 16030,
  kItemQuestAmounts = 16031,
  kItemQuestFirstRewardCell = 16032,
  kItemQuestLastRewardCell = 16035,
  kItemQuestAcceptButton = 16036,
  kItemQuestCancelButton = 16037,
  kItemQuestCompleteButton = 16038,
  kItemQuestHint = 16043,
};

// The quest a quest scroll carries (item 8890155 in pocket 3), shown in the item quest window
// (dialog 16024): its name, contents, information, kill and item goals, rewards and amounts from
// the quest script. The rewards and the chosen reward are reset on every fill. Nothing without
// a quest scroll.
void UpdateUseItemQuestData(MyInfoState& state);

// The item quest window's buttons by the carried quest's state: accept for a quest not taken;
// cancel for one under way, whose item quest NPC script then fills the NPC dialogue. Nothing
// without a quest scroll; only the layout refresh when the quest has no record.
void UpdateUseItemQuestButtons(MyInfoState& state);

}  // namespace vaelmoor
