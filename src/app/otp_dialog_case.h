#pragma once

#include <cstdint>

#include "ui/events/gui_event_table.h"

namespace vaelmoor {

class CGUIDialog;

// The one-time-password dialog of the login chapter: its confirm button sends the six-digit code
// of box 71686 on the login link (a code of another length gets text 100301 and stays), its
// cancel button empties the login screen for a new try. Both act on the dialog that holds the
// pressed button. Main thread.
class OtpDialogCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kConfirmId = 71684;
  static constexpr uint32_t kCancelId = 71685;
  static constexpr uint32_t kCodeBoxId = 71686;
  static constexpr uint32_t kIds[] = {kConfirmId, kCancelId};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The confirm and cancel of the dialog `dialog` (null: nothing is read, cleared or hidden).
void OnOtpConfirm(CGUIDialog* dialog);
void OnOtpCancel(CGUIDialog* dialog);

}  // namespace vaelmoor
