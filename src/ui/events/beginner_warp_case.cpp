/*
 * Answers the beginner teleport question by sending a map move for low-level characters, and lets
 * the outcome decide whether the question's box is hidden.
 */
#include "ui/events/beginner_warp_case.h"

#include "stage/stage_skill_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/skill_data.h"
#include "ui/events/case_helpers.h"
#include "ui/events/map_move_request.h"

namespace vaelmoor {

bool OnBeginnerWarpReply() {
  if (g_pMyInfoState != nullptr) {
    const SkillData* skill = g_pMyInfoState->FindSkill(1);
    if (skill != nullptr && skill->on != 0) GetStageSkillPort().UseSkill(0, 0, 0);
  }
  // Level 5 still travels and level 6 is refused; without the own state the level counts as 0 and
  // passes.
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  if (level >= 6) {
    ShowTextBox(1011012);
    return false;
  }
  MapMove m = NewMapMove();
  TargetThroughPending(m, 99, 1, 948, 782);
  SendMapMove(m);
  return true;
}

bool BeginnerWarpCase::OnGuiEvent(GuiEvent& event) {
  // Hiding the box after a refusal would hide the refusal's own notice with it.
  if (!OnBeginnerWarpReply()) return false;
  HideOwnerDialogResetHover(event.control);
  return true;
}

}  // namespace vaelmoor
