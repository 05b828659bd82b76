#pragma once

namespace vaelmoor {

// The control ids of the run and quest timer windows: the run's timer and its ranking list (the
// NPC dialog's button that asks for the ranking carries the list window's id), the quest time
// window's timer and the offered quest's reward panel. Here rather than beside the builders
// because the field's run messages, the own state and the stage reach them too.
enum QuestTimerControlId {
  kRunTimeDialogId = 49082,
  kRunTimeTimer = 49083,
  kRunListDialogId = 49079,
  kRunListNpcButton = 49079,
  kRunListRows = 49080,
  kRunListCloseButton = 49081,
  kQuestTimeDialogId = 16011,
  kQuestTimeTimer = 16012,
  kQuestRewardDialogId = 16010,
};

}  // namespace vaelmoor
