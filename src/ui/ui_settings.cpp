/*
 * Keeps one settings object, built with its defaults on first use; a set replaces every field, so
 * start from a copy of the current values.
 */
#include "ui/ui_settings.h"

namespace vaelmoor {
namespace {

UiSettings& Settings() {
  static UiSettings settings;
  return settings;
}

}  // namespace

const UiSettings& GetUiSettings() {
  return Settings();
}

void SetUiSettings(const UiSettings& settings) {
  Settings() = settings;
}

}  // namespace vaelmoor
