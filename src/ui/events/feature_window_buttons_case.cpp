#include "ui/events/feature_window_buttons_case.h"

#include "ui/events/case_helpers.h"
#include "ui/feature_replies_port.h"

namespace vaelmoor {

bool FeatureWindowButtonsCase::OnGuiEvent(GuiEvent& event) {
  GetFeatureRepliesPort().TraGrJoinConfirmed();
  HideOwnerDialog(event.control);
  return true;
}

}  // namespace vaelmoor
