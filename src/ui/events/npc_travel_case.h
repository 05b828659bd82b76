#pragma once

#include <cstdint>
#include <initializer_list>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The NPC dialog's town-travel menu (its pages and warps), the direct moves and the one-message
// requests of its service buttons. Main thread.
class NpcTravelCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {49106, 49107, 49108, 49109, 49110, 49111, 49112, 49113,
                                      49114, 49115, 49116, 49117, 49118, 49141, 49142, 49148,
                                      49267, 49268, 49269, 49418, 49419, 49420};
  bool OnGuiEvent(GuiEvent& event) override;
};

// A button of an NPC menu page: its id, its string-table text and its distance below the one
// before it (the first: below the say text).
struct NpcMenuButton {
  uint32_t id;
  int32_t text;
  int32_t gap;
};

// Replaces the NPC dialog's page: the buttons follow the say text as it stood before this page
// sets its own (0: the empty text); the control is forgotten.
void ShowNpcMenuPage(int32_t sayText, std::initializer_list<NpcMenuButton> buttons,
                     CGUIControl*& control);

}  // namespace vaelmoor
