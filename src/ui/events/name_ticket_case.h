#pragma once

#include <cstdint>

#include "gui/system_dialog_ids.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The name-change flow's value between the ticket question and the name dialog's OK: the index
// of the ticket inside pocket 5, -1 when none was found. Main thread.
struct NameTicketState {
  int32_t NameTicketSlot = -1;
};

NameTicketState& GetNameTicketState();

// The name tickets' confirmations (18518, 18520), which open the name dialog 18600, and that
// dialog's OK (message 257) and cancel. Main thread.
class NameTicketCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {18518, 18520, kSmallInputOkButton, kSmallInputCancelButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The pet and toy bars' icons, which open and close their windows, and the ids of the buff
// bars' slots that have an empty case. Main thread.
class PetToyBarCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kPetBarIcon, kToyBarIcon};
  static constexpr uint32_t kEmptyFirst = 18651;
  static constexpr uint32_t kEmptyLast = 18663;
  bool OnGuiEvent(GuiEvent& event) override;
};

// Hides the pet (toy) window when shown, else places it under the character panel and the
// soul-warrior window and shows it; refreshes it either way.
void OnPetBarButton();
void OnToyBarButton();

}  // namespace vaelmoor
