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
};

const SkillsSettings& GetSkillsSettings();
void SetSkillsSettings(const SkillsSettings& settings);

}  // namespace vaelmoor
