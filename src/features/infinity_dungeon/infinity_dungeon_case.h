#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The infinity dungeon's windows: the party entry ranking 71081 with its page arrows and enter
// button, and the single-player windows' buttons (the NPC dialog's entry 71700, the entry
// ranking's enter 71711, the cash-use window's option boxes 913 to 916 and its OK 71730), answered
// by the windows' feature object. Main thread.
class InfinityDungeonCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {71083, 71084, 71085, 71700, 71711, 71730, 913, 914, 915, 916};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Pages 1 to 7, kept only as the text of static 71086; each change asks for its rows (820).
void OnInfDunRankPrevPage();
void OnInfDunRankNextPage();
// A party leader or a player alone enters with the last stack of the ticket in pocket 4 (817).
void OnInfDunEnterButton();

}  // namespace vaelmoor
