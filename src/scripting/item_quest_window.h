#pragma once

#include "gui/item_quest_ids.h"

namespace vaelmoor {

class MyInfoState;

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
