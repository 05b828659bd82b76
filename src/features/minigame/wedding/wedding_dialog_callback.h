#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The wedding dialogs' buttons: the invitation card's OK and Cancel, the received card's OK and
// Cancel, collecting the gifts and the gift list's six pages. The gift list's close button (id
// 1) is the shared close case's. Main thread.
class WeddingDialogCallback final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {29536, 29537, 29543, 29544, 29547, 29578,
                                      29579, 29580, 29581, 29582, 29583};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
