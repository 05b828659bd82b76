#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The one event callback of the in-game dialogs: the click sound, the combo pre-dispatch, the
// id remapping, the pre-actions, the auto-hunt gate, then the case of the working id from the event
// table and the refresh of the remembered control's dialog. Controls a case deletes live until the
// call returns. Main thread.
uint32_t OnGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control);

// The selection-change work of a combo box, run before its case.
void OnComboChanged(uint32_t controlId);

// A click on one of the convenience panel's statics 11062 to 11065 stands for the control id of
// its page entry when that entry is enabled, else for the clicked id + 4 when the entry has one.
void RemapHoverControlId(uint32_t& controlId);

// The six cash-offer buttons first bring up the recommended cash items (800018) in their
// mode, with the unification bar 70891 for three of them, unless an item work is under way.
// The case of the id still runs afterwards.
void OnGUIEventPreActions(uint32_t controlId);

// Whether a control id still acts while the auto-hunt assistant runs.
bool IsAutoHuntAllowedControl(uint32_t controlId);

}  // namespace vaelmoor
