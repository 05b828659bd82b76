#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The infinity dungeon's party entry ranking window 71081: its page arrows and its enter
// button. Main thread.
class InfinityDungeonCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {71083, 71084, 71085};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Pages 1 to 7, kept only as the text of static 71086; each change asks for its rows (820).
void OnInfDunRankPrevPage();
void OnInfDunRankNextPage();
// A party leader or a player alone enters with the last stack of the ticket in pocket 4 (817).
void OnInfDunEnterButton();

}  // namespace vaelmoor
