#pragma once

#include <cstdint>
#include <string>

#include "gui/system_message_ids.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// Sends the notice text of dialog 30012 (message 543); false after a refusal (a text of 32 or
// more characters, an empty one or a filtered word), when the dialog stays.
bool OnNoticeApply();
// Message 543 with an empty text.
void OnNoticeDecline();

// The second event window's OK (29299), the notice dialog's apply and decline (30013, 30014),
// the move back of the stage's leave question (31006) and the character-selection answers that
// confirm or cancel a deletion (31007, 31011). Main thread.
class SmallWindowAnswersCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kEvent2OkButton,
                                      kNoticeEntryApplyButton,
                                      kNoticeEntryCancelButton,
                                      kSystemMessageMoveBackButton,
                                      kSystemMessageDeleteYesButton,
                                      kSystemMessageCancelDeletionYesButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

}  // namespace vaelmoor
