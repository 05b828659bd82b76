#include "features/field_handlers/stage_return_to_select.h"

#include "features/field_handlers/return_to_char_select.h"
#include "ui/events/stage_leave_case.h"

namespace vaelmoor {

void StageReturnToSelect::OnReturnToCharSelectReply(const uint8_t* message, size_t size) {
  // The server's order (790) is a return to the character list, never a quit: it asks for the
  // return as the menu's flow does before it hands its reply on.
  GetLeaveFlowState().LeaveStageFlag = 1;
  OnReturnToCharSelectMessage(message, size);
}

}  // namespace vaelmoor
