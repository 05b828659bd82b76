#pragma once

#include <cstdint>

#include "gui/event_notice_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// Cancel of the two event choice windows (both 24100): each window's Cancel closes it, when it is
// shown, removing the window's non-fixed controls with the pressed button among them; the toolkit
// keeps a removed control alive until its event returns. Main thread.
class EventChoiceCloseCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kEventChoiceCancelButton, kEventChoiceSecondCancelButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
