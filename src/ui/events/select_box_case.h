#pragma once

#include <cstdint>

#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The selection box 50526: its confirm button 50528 asks about the item chosen in list 50527
// (question 50531), whose yes-answer 50530 sends the pick as message 751 and closes the box.
// Main thread.
class SelectBoxCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kSelectBoxSendButton, 50530};
  bool OnGuiEvent(GuiEvent& event) override;
};

// Only while the box is shown: nothing chosen (or an empty cell) shows box 1110073; else
// question 50531 with text 210000 naming the chosen item.
void OnSelectedItemConfirmButton();
// Message 751 (the box item's cell, the chosen index, its item id), then the list starts again
// from its top with nothing chosen. A choice outside the box's records or on an empty one sends
// nothing.
void OnSelectBoxOk();

}  // namespace vaelmoor
