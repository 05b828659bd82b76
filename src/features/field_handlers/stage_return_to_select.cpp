#include "features/field_handlers/stage_return_to_select.h"

#include "features/field_handlers/return_to_char_select.h"
#include "ui/dialogs/quest_window_state.h"
#include "ui/events/stage_leave_case.h"

namespace vaelmoor {

void StageReturnToSelect::OnReturnToCharSelectReply(const uint8_t* message, size_t size) {
  // The server's order (790) is a return to the character list, never a quit: it asks for the
  // return as the menu's flow does before it hands its reply on.
  GetLeaveFlowState().LeaveStageFlag = 1;
  OnReturnToCharSelectMessage(message, size);
}

int32_t StageReturnToSelect::FateWarState() {
  return leave_.FateWarState();
}

void StageReturnToSelect::ResetFateWar() {
  leave_.ResetFateWar(true);
}

void StageReturnToSelect::StopWhisperOfMonsterEffect() {
  leave_.StopWhisperOfMonsterEffect();
}

void StageReturnToSelect::StopVideoCapture() {
  vaelmoor::StopVideoCapture();
}

int32_t StageReturnToSelect::TimedQuestCount() {
  return TimedQuestActive();
}

bool StageReturnToSelect::PairRecordSet() {
  return leave_.PairRecordSet();
}

void StageReturnToSelect::LeaveFactionZone() {
  leave_.LeaveFactionZone();
}

void StageReturnToSelect::ResetBossRaid() {
  leave_.ResetBossRaid();
}

void StageReturnToSelect::ResetCoupleSystem() {
  leave_.ResetCoupleSystem();
}

void StageReturnToSelect::ResetRuntimeQuestDialog() {
  leave_.ResetRuntimeQuestDialog();
}

}  // namespace vaelmoor
