#pragma once

#include <cstdint>

#include "lua.h"

namespace vaelmoor {

// The quest functions of the NPC scripts: QSTATE (the quest mark over an NPC), SET_INFO,
// SET_DELIVERY, SET_QUEST_STATE, SET_QUEST_COMPLETE_USEQUESTITEM and ADD_MINIGAME_PET_EXIT;
// null for any other name.
lua_CFunction FindQuestStateFunction(const char* name);

// The one quest reward table (RewardQuestId with its two words and QuestRewardSlots) cleared to
// -1: no quest's rewards are shown.
void ClearQuestRewardSlots();

// The one quest reward table (RewardQuestId and QuestRewardSlots) filled for `quest` from the
// quest script: a skill reward fills entry 0 alone, otherwise one entry per reward item with an
// id above 0, at most four; the table's quest becomes `quest`.
void FillQuestRewardSlots(int32_t quest);

// The delivery report (message 126), 24 bytes, with the current send serial.
void BuildDeliveryReport(uint8_t* out24, int32_t quest, int32_t npc, int32_t value);

}  // namespace vaelmoor
