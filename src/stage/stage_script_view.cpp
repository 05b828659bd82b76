/*
 * Hands the scripts a few stage values, falling back to false or 0 when there is no stage.
 */
#include "stage/stage_script_view.h"

#include "stage/my_stage.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_npc_talk.h"

namespace vaelmoor {

// On false both outputs stay untouched, so the result must be tested before they are read.
bool StageScriptView::LocalPlayerValues(int32_t* guild, int32_t* alliance) {
  if (g_pMyStage == nullptr || g_pMyStage->LocalPlayer == nullptr) return false;
  *guild = -1;
  *alliance = -1;
  return true;
}

uint8_t StageScriptView::StageStateByte(int32_t index) {
  // An index other than 0 or 1 reads 0, the same as a state that is 0.
  if (g_pMyStage == nullptr || index < 0 || index > 1) return 0;
  // The two event states that the field's event-state message sets.
  const MyStageEvents& events = g_pMyStage->Events();
  return static_cast<uint8_t>(index == 0 ? events.EventStateA : events.EventStateB);
}

uint8_t StageScriptView::PcRoomType() {
  return g_pMyStage != nullptr ? g_pMyStage->NpcTalk().PcRoomType : 0;
}

}  // namespace vaelmoor
