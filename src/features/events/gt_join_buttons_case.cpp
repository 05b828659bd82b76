/*
 * Answers both question buttons through one SendJoin argument, and reports the event as handled
 * even when a withdrawal outside state 1 sends nothing.
 */
#include "features/events/gt_join_buttons_case.h"

#include "features/events/gt_event.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {

bool GtJoinButtonsCase::OnGuiEvent(GuiEvent& event) {
  GtEvent& gt = GetGtEvent();
  const bool join = event.id == 71099;
  if (gt.State == 1)
    gt.SendJoin(join ? 1 : 0);
  else if (join)
    ShowTextBox(1065227);
  HideOwnerAfterHandler(event, true);
  return true;
}

}  // namespace vaelmoor
