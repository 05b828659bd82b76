/*
 * Hands out the installed dialog-state port, or a fallback whose bytes read 0 while none is set;
 * an installed object must outlive its use here.
 */
#include "state/dialog_state_port.h"

namespace vaelmoor {
namespace {

NullDialogStatePort& NullPort() {
  static NullDialogStatePort port;
  return port;
}

DialogStatePort*& Installed() {
  static DialogStatePort* port = &NullPort();
  return port;
}

}  // namespace

void SetDialogStatePort(DialogStatePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

DialogStatePort& GetDialogStatePort() {
  return *Installed();
}

}  // namespace vaelmoor
