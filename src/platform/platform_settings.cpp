/*
 * Keeps one process-wide settings object; references from GetPlatformSettings see whatever
 * SetPlatformSettings later copies into it.
 */
#include "platform/platform_settings.h"

namespace vaelmoor {

namespace {
PlatformSettings& Settings() {
  static PlatformSettings settings;
  return settings;
}
}  // namespace

const PlatformSettings& GetPlatformSettings() {
  return Settings();
}
void SetPlatformSettings(const PlatformSettings& settings) {
  Settings() = settings;
}

}  // namespace vaelmoor
