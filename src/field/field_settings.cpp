#include "field/field_settings.h"

namespace vaelmoor {
namespace {
FieldSettings& Settings() {
  static FieldSettings settings;
  return settings;
}
}  // namespace

const FieldSettings& GetFieldSettings() {
  return Settings();
}

void SetFieldSettings(const FieldSettings& settings) {
  Settings() = settings;
}

}  // namespace vaelmoor
