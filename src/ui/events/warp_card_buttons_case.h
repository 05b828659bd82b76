#pragma once

#include <cstdint>

#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The free-warp window's save, delete and go buttons (each asks its question after its own
// check) and its destination rows, and the card window's send, close and four choices. Main
// thread.
class WarpCardButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kFreeWarpSaveButton,
                                      kFreeWarpDeleteButton,
                                      kFreeWarpGoButton,
                                      kFreeWarpFirstRadio,
                                      kFreeWarpFirstRadio + 1,
                                      kFreeWarpLastRadio,
                                      50502,
                                      50503,
                                      50504,
                                      50505,
                                      50506,
                                      50507};
  bool OnGuiEvent(GuiEvent& event) override;
};

void OnWarpSaveButton();
void OnWarpDeleteButton();
void OnWarpGoButton();
// Message 581: the card of the album's second equip slot with the card window's choice.
void OnSeanceCardSend();
// The card window's choice radios 50504-50507 keep the chosen slot.
void OnSeanceCardSlotRadio(uint32_t controlId);

}  // namespace vaelmoor
