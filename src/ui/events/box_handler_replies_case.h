#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The message box's replies that close the box and call one handler each, in the order each
// reply needs: the item uses by the cell the box or the inventory kept, the stat and skill
// resets, the hell tickets, the held item, the prepared messages, the OX quiz, the card album,
// the key configuration answers, the messenger answers, the chat target's reset, the free-warp
// window's places and the stage's restart. Main thread.
class BoxHandlerRepliesCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {
      37008, 37009, 37010, 37011, 37012, 37555, 37661, 37037, 37038, 37039, 37040, 37041, 37051,
      37052, 37053, 37054, 37055, 37057, 37067, 37068, 37069, 37070, 37546, 37548, 37549, 37558,
      37559, 37564, 37571, 37573, 37575, 37598, 37599, 37622, 37627, 37630, 37633, 37704, 37706,
      37720, 37725, 37759, 37761, 37852, 37947, 37949, 37951, 37953, 37968};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
