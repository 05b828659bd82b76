#pragma once

#include <cstdint>

#include "ui/dialogs/dialog_callback.h"

namespace vaelmoor {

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
