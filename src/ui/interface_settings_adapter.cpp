/*
 * Passes the toolkit's save request on to the game UI settings.
 */
#include "ui/interface_settings_adapter.h"

#include "ui/game_ui_settings.h"

namespace vaelmoor {

void InterfaceSettingsAdapter::SaveInterfaceSettings() {
  SaveGameUISettings();
}

}  // namespace vaelmoor
