/*
 * Passes the port's hide request on to HideControl for the entry window, with the control type
 * fixed to button.
 */
#include "ui/dialogs/hell_dungeon_window_adapter.h"

#include "gui/gui_codes.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"

namespace vaelmoor {

void HellDungeonWindowAdapter::HideButton(uint16_t control_id) {
  HideControl(GetHellDungeonDialogs().HellDungeonDialog, control_id, kGuiButton);
}

}  // namespace vaelmoor
