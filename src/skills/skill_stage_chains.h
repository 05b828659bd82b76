#pragma once

#include <cstdint>

namespace vaelmoor {

class jObject_Effect;

// Skill effects built as chains of stages: each stage plays its motion and at a fixed frame
// makes the next stage further in front of the caster, with the skill's link and record
// values. Also the chain step the follow-up families share. Main thread.
class SkillStageChains {
 public:
  // What the chain step records on the caster before it spawns.
  enum class Pending : uint8_t { kKindAndSkill, kSkillOnly, kNone };

  static bool Handles(int32_t kind);
  static void Update(jObject_Effect& effect);

  // EffectChainStep: a child of `kind` for the effect's caster (the local player while it is in
  // use, else the pool player with the owner's id) with the caster's attack value; null when no
  // caster or no child.
  static jObject_Effect* EffectChainStep(const jObject_Effect& effect, int32_t kind,
                                         Pending pending);
};

}  // namespace vaelmoor
