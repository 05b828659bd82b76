#pragma once

#include <cstdint>

#include "gui/parcel_search_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The following dialog's OK (37773): the stage sends the follow request. Main thread.
class FollowRequestCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kId = kFollowingOkButton;
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
