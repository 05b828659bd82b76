/*
 * Passes the click to the stage, which submits the follow name; without a stage nothing is
 * submitted.
 */
#include "ui/events/follow_request_case.h"

#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"

namespace vaelmoor {

bool FollowRequestCase::OnGuiEvent(GuiEvent&) {
  if (g_pMyStage != nullptr) SubmitFollowName(*g_pMyStage);
  return true;
}

}  // namespace vaelmoor
