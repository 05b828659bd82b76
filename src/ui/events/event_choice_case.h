#pragma once

#include <cstdint>

#include "gui/quest_timer_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The choices the event pages put into the event dialog 24100 (the radios beside their lists,
// the exchanges, the hints, the sports choice page), the run-user event's buttons and three
// yes-replies of the inventory's questions. Main thread.
class EventChoiceCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {49239,
                                      49240,
                                      49241,
                                      49242,
                                      49226,
                                      49227,
                                      49228,
                                      49229,
                                      49165,
                                      49230,
                                      49231,
                                      49071,
                                      49072,
                                      49073,
                                      49074,
                                      49075,
                                      49076,
                                      49078,
                                      kRunListNpcButton,
                                      kRunListCloseButton,
                                      38058,
                                      38061,
                                      37940};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
