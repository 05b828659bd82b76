#include "stage/stage_result_messages.h"

#include "stage/learnable_skill_list.h"
#include "stage/my_stage.h"
#include "state/my_info_state.h"

namespace vaelmoor {

std::u16string StageResultMessages::BuildItemInfoText(int32_t item, int32_t) {
  // The count only picks the message's text; the item text is the item's own.
  MyInfoState* state = g_pMyInfoState;
  if (state == nullptr || state->loaded == 0) return {};
  const char16_t* text = state->BuildItemInfoText(item, 0);
  return text != nullptr ? std::u16string(text) : std::u16string();
}

int32_t StageResultMessages::RefreshLearnableSkills() {
  return g_pMyStage != nullptr ? FillLearnableSkillList(*g_pMyStage) : 0;
}

}  // namespace vaelmoor
