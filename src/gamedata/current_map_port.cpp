/*
 * Keeps the installed current-map port, with a null port as fallback, and offers the current theme
 * and stage as plain functions.
 */
#include "gamedata/current_map_port.h"

namespace vaelmoor {

namespace {

NullCurrentMapPort null_port;
CurrentMapPort* installed = &null_port;

}  // namespace

void SetCurrentMapPort(CurrentMapPort* port) {
  installed = port != nullptr ? port : &null_port;
}

CurrentMapPort& GetCurrentMapPort() {
  return *installed;
}

int32_t CurrentTheme() {
  return GetCurrentMapPort().CurrentTheme();
}

int32_t CurrentStage() {
  return GetCurrentMapPort().CurrentStage();
}

}  // namespace vaelmoor
