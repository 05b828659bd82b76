#pragma once

#include <cstdint>
#include <vector>

namespace vaelmoor {

// One run of stages of a theme (inclusive).
struct ThemeStages {
  int32_t theme = 0;
  int32_t firstStage = 0;
  int32_t lastStage = 0;
};

// Values of the skills that are ours to choose, in one place; start-up may replace them before
// the stage is entered (main thread). None is ever logged.
struct SkillsSettings {
  // Where the running aura (skill 1) costs mana while the character moves.
  std::vector<ThemeStages> runAuraPlaces{{1, 0, 9999}};
  // The value row of the shadow skills 31206 and 32206 that holds, per level, the percentage of
  // the own attack and combat values the own shadow fights with.
  int32_t shadowStrengthRow = 0;
};

const SkillsSettings& GetSkillsSettings();
void SetSkillsSettings(const SkillsSettings& settings);

}  // namespace vaelmoor
