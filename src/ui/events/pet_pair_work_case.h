#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The answers to the item service window's pet questions: 61008 (move experience) and 61024
// (move toy experience) check the money and the two pets' values against the second pet's
// level table and start the pet work or ask 61010 whether to go on; 61011, its yes, starts the
// work. Main thread.
class PetPairWorkCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {61008, 61011, 61024};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
