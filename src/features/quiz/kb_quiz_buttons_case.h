#pragma once

#include <cstdint>

#include "gui/kb_quiz_ids.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The OK buttons of the keyboard battle quiz's question window (71116) and answer window
// (71121): the quiz object, while it exists, sends the typed question or answer. Main thread.
class KbQuizButtonsCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kKbQuizQuestionOkButton, kKbQuizAnswerOkButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
