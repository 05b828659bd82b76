#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

class MyStage;

// The progress notice of one quest for a kill: the script's name and needed count against the
// record's `count`; a green line unless the name is empty or the count is above the need.
void ShowQuestKillNotice(int32_t questId, int32_t count);

// Field message 704, a monster kind killed: the progress line of every quest under way that
// counts that kind, in quest order, then the stage's hunt counter of that kind goes up by one
// (not above its goal). A record shorter than 16 bytes is ignored. Main thread.
void OnQuestMonsterKilled(MyStage& stage, const uint8_t* record, size_t size);

// Field message 862 with sub-code 1 or 3 (u32 quest id at 12, u32 value at 16, kind at 20,
// sub-code at 21): keeps the marked quest, refills the quest progress list and shows the quest
// window's buttons of the kind (1: 15350, 2: 15351); sub-code 3 refills the list once more. A
// record shorter than 24 bytes is ignored. Main thread.
void OnQuestMark(MyStage& stage, const uint8_t* record, size_t size);

}  // namespace vaelmoor
