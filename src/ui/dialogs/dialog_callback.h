#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The one event callback of the in-game dialogs: the click sound, the combo pre-dispatch, the
// id remapping, the pre-actions, the auto-hunt gate, then the case of the working id from the event
// table and the refresh of the remembered control's dialog. Controls a case deletes live until the
// call returns. Main thread.
// The builders hand it to their dialogs; the click cases define it.
uint32_t OnGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control);

}  // namespace vaelmoor
