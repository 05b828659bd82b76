#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The monster-whisper event's dialogs: join with the entry item, the channel question, the two
// result windows' OK and check boxes and the explanation's close buttons. Main thread.
class WhisperDialogCallback final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {70662, 70663, 70665, 70666, 70669,
                                      70672, 70674, 70677, 70681};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
