#include "skills/skills_state.h"

#include "objects/game_object.h"
#include "resources/sprite.h"

namespace vaelmoor {
namespace {

SkillsState g_state;

}  // namespace

SkillsState& GetSkillsState() {
  return g_state;
}

void ResetSkillsState() {
  // Assigning a fresh value also deletes the objects held in ReplacedAttachments and brings back
  // non-zero defaults such as 600 for the held-effect timers.
  g_state = {};
}

}  // namespace vaelmoor
