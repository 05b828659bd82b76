#include "stage/stage_gate_skills.h"

#include "stage/my_stage.h"

namespace vaelmoor {

void StageGateSkills::SwitchOffActiveSkills(int32_t all) {
  if (g_pMyStage != nullptr) g_pMyStage->SwitchOffActiveSkills(all);
}

std::vector<int32_t> StageGateSkills::BuffIconItemIds() {
  std::vector<int32_t> ids;
  if (g_pMyStage == nullptr) return ids;
  for (int32_t i = 0; i < g_pMyStage->BuffIconCount(); ++i)
    ids.push_back(static_cast<int32_t>(g_pMyStage->BuffIconAt(i)));
  return ids;
}

}  // namespace vaelmoor
