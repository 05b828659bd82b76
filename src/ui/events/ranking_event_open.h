#pragma once

namespace vaelmoor {

// The ranking event window (71624) opened from the NPC dialog (49351): page 1 on its first
// reward tab with the group-100 rewards of the ranking event table listed once, then the
// event's data asked for (837). Main thread.
void OpenRankingEventDialog();

}  // namespace vaelmoor
