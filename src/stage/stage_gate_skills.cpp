/*
 * Answers the item gates from two sources: skills, buff icons and the chat room go through the
 * current stage, the timed quest and kept dialogs through the feature window port. Only the stage
 * calls need the null check.
 */
#include "stage/stage_gate_skills.h"

#include "gui/feature_window_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_chat.h"

namespace vaelmoor {

void StageGateSkills::SwitchOffActiveSkills(int32_t all) {
  if (g_pMyStage != nullptr) vaelmoor::SwitchOffActiveSkills(*g_pMyStage, all);
}

std::vector<int32_t> StageGateSkills::BuffIconItemIds() {
  std::vector<int32_t> ids;
  // Without a stage the list is empty, the same answer as for no icons.
  if (g_pMyStage == nullptr) return ids;
  for (int32_t i = 0; i < BuffIconCount(*g_pMyStage); ++i)
    ids.push_back(static_cast<int32_t>(BuffIconAt(*g_pMyStage, i)));
  return ids;
}

// The timed quest's mode byte is its running byte: 1 while its count runs.
bool StageGateSkills::RuntimeQuestMode1() {
  return GetFeatureWindowPort().RuntimeQuestActive();
}

std::vector<const CGUIDialog*> StageGateSkills::KeptDialogs() {
  return GetFeatureWindowPort().KeptFeatureDialogs();
}

void StageGateSkills::ChatRoomClosed() {
  // Flag 0 is the one StageFlags::ChatRoomHidden reads, so the room counts as hidden from here on.
  if (g_pMyStage != nullptr) g_pMyStage->Chat().ChatRoomFlags[0] = 1;
}

}  // namespace vaelmoor
