#pragma once

#include <cstdint>
#include <optional>

namespace vaelmoor {

// The sound of a skill effect kind (1001..1999) as the skill effect spawners play it.
struct SkillEffectSound {
  int32_t id;
  const char* path;  // below "sound/", static
};

// The kind's sound in the local caster's table (`localForm`) or in the other casters' table;
// none for a kind without one. The two tables differ in 33 kinds.
std::optional<SkillEffectSound> FindSkillEffectSound(int32_t kind, bool localForm);
// The other casters' kinds whose sound plays without position.
bool PlaysWithoutPosition(int32_t kind);

}  // namespace vaelmoor
