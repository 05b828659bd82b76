/*
 * Setting null selects null_port again, so the getter has an object to return whether or not
 * dialogs are installed.
 */
#include "charselect/select_dialog_port.h"

namespace vaelmoor {

namespace {

NullSelectDialogPort null_port;
SelectDialogPort* installed = &null_port;

}  // namespace

void SetSelectDialogPort(SelectDialogPort* port) {
  installed = port != nullptr ? port : &null_port;
}

SelectDialogPort& GetSelectDialogPort() {
  return *installed;
}

}  // namespace vaelmoor
