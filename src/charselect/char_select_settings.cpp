/*
 * Holds one process-wide settings value, handed out by const reference and replaced whole by the
 * setter.
 */
#include "charselect/char_select_settings.h"

namespace vaelmoor {
namespace {
CharSelectSettings g_char_select_settings;
}

const CharSelectSettings& GetCharSelectSettings() {
  return g_char_select_settings;
}
void SetCharSelectSettings(const CharSelectSettings& settings) {
  g_char_select_settings = settings;
}

}  // namespace vaelmoor
