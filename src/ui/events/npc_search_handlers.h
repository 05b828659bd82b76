#pragma once

#include <cstdint>

#include "gui/parcel_search_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC search window's search button (24340): from level 11 on it first reports the daily
// search mission (kind 11); then the name typed in edit 24339 (at most 47
// characters) is looked for in the world map's NPC lists; a text of fewer than two characters
// is refused with box 1010033. Main thread.
void OnNpcSearchButton();

// The NPC search window's cases: its search (24340) and stop (24341), and the answers of a found
// row's route question: yes (24344) routes to the row, no (24345) lets it go. Main thread.
class NpcSearchCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kNpcSearchOkButton, kNpcSearchStopButton, 24344, 24345};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
