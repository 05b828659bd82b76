#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the item quest window, which the quest scroll's fill, the quest script
// functions, gui's button drawing and re-layout and ui's cases, statics and cells use: the quest's
// name, contents, time line, information, goals and amounts, the four reward cells, the accept,
// cancel and complete buttons and the hint.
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

}  // namespace vaelmoor
