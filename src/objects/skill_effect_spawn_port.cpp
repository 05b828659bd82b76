/*
 * Stores the spawner port in use; it starts at, and on null returns to, a static twin that spawns
 * nothing.
 */
#include "objects/skill_effect_spawn_port.h"

namespace vaelmoor {

namespace {

NullSkillEffectSpawnPort null_port;
SkillEffectSpawnPort* installed = &null_port;

}  // namespace

void SetSkillEffectSpawnPort(SkillEffectSpawnPort* port) {
  installed = port != nullptr ? port : &null_port;
}

SkillEffectSpawnPort& GetSkillEffectSpawnPort() {
  return *installed;
}

}  // namespace vaelmoor
