#pragma once

#include <cstdint>
#include <string>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The item service window's opening: the NPC service buttons, the remote NPC service buttons
// and the yes-replies of the item-use questions check the state, reset the window, fill it for
// their id, mark its mode active, show it at (300, 150) and put the inventory beside it. Main
// thread.
class CaptionsOpenCase final : public GuiEventHandler {
 public:
  bool OnGuiEvent(GuiEvent& event) override;
};

// The window's text of a string-table id: formatted without arguments and cut to 255 units.
std::u16string CaptionsText(int32_t textId);
// The bookseller's voice file for a button (49009 or 49010) and NPC; empty for another NPC.
const char* BooksellerVoiceFile(uint32_t controlId, int32_t npcId);

}  // namespace vaelmoor
