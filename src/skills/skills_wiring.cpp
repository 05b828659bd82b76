#include "skills/skills_wiring.h"

#include "skills/effect_updater.h"
#include "stage/effect_update_port.h"

namespace vaelmoor {
namespace {

EffectUpdater g_effect_updater;

}  // namespace

void InstallSkills() {
  SetEffectUpdatePort(&g_effect_updater);
}

}  // namespace vaelmoor
