/*
 * Connects the character selection's windows to the in-game event callback and the message box's
 * sprite, holding no state itself.
 */
#include "ui/events/select_dialog_adapter.h"

#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/gui_event_callback.h"

namespace vaelmoor {

uint32_t SelectDialogAdapter::OnGUIEvent(uint32_t eventCode, uint32_t controlId,
                                         CGUIControl* control) {
  // The qualified name reaches the free function; without it the method would call itself forever.
  return vaelmoor::OnGUIEvent(eventCode, controlId, control);
}

jSprite* SelectDialogAdapter::SharedWindowSprite() {
  return GuiSprite(u"Dialog_Message.spr");
}

}  // namespace vaelmoor
