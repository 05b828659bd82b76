#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The panic window with its effect and name-entry windows, the resurrection window, the
// fate-war join window and their message-box replies, and the unification bar, whose five
// buttons switch the item service window between its upgrade modes by raising a click on the
// control that opens each mode. Main thread.
class PanicJoinCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {70577, 70579, 70580, 70581, 70582, 70583,
                                      70592, 70597, 70598, 70607, 70639, 70640,
                                      70892, 70893, 70894, 70895, 70896, 71071};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
