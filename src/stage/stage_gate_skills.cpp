#include "stage/stage_gate_skills.h"

#include "stage/my_stage.h"

namespace vaelmoor {

void StageGateSkills::SwitchOffActiveSkills(int32_t all) {
  if (g_pMyStage != nullptr) g_pMyStage->SwitchOffActiveSkills(all);
}

}  // namespace vaelmoor
