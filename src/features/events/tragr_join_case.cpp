/*
 * Hands the yes to OnJoinConfirmed, which checks the phase again, and closes the box either way.
 */
#include "features/events/tragr_join_case.h"

#include "features/events/tragr_event.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

bool TraGrJoinCase::OnGuiEvent(GuiEvent& event) {
  if (TraGrEvent* tragr = GetTraGrEvent()) tragr->OnJoinConfirmed();
  HideOwnerDialog(event.control);
  return true;
}

}  // namespace vaelmoor
