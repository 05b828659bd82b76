/*
 * Keeps one process-wide settings object, which each set replaces whole by copy.
 */
#include "skills/skills_settings.h"

namespace vaelmoor {
namespace {

SkillsSettings g_settings;

}  // namespace

const SkillsSettings& GetSkillsSettings() {
  return g_settings;
}

void SetSkillsSettings(const SkillsSettings& settings) {
  g_settings = settings;
}

}  // namespace vaelmoor
