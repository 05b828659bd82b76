#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The name change flow between its check and its confirmation: the name the check sent and
// the server's verdict (-1 no check, -2 waiting, 0 free, anything else refused). Main thread.
struct NameEditState {
  std::u16string PendingNewName;
  int32_t NameCheckState = -1;
};

NameEditState& GetNameEditState();

// 36016: dialog 36018 rebuilt with its two name fields and three buttons, the first focused;
// refreshed only when already shown.
void OnNameEditOpen();
// 36020: the first field's name validated and sent for the check (message 354); a check while
// one waits is refused with 1010215.
void OnNameCheckButton();
// 36022: the second field must repeat the checked name (1010128) and the check must have found
// it free (1074170) before the question 36024 asks.
void OnNameEditOkButton();
// 36025: message 356 with the name and the box's value when nothing changed since the check;
// the flow is reset and the dialog hidden either way.
void OnNameChangeConfirm(uint32_t boxValue);
// 36023: both fields emptied, the dialog hidden, the check forgotten.
void OnNameEditCancelButton();

}  // namespace vaelmoor
