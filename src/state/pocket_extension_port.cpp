/*
 * Routes extension-count queries to whichever port was installed last, or to the null port.
 */
#include "state/pocket_extension_port.h"

namespace vaelmoor {
namespace {

NullPocketExtensionPort& NullPort() {
  static NullPocketExtensionPort port;
  return port;
}

PocketExtensionPort*& Installed() {
  static PocketExtensionPort* port = &NullPort();
  return port;
}

}  // namespace

// An installed port must outlive its use here; pass null before destroying it.
void SetPocketExtensionPort(PocketExtensionPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

PocketExtensionPort& GetPocketExtensionPort() {
  return *Installed();
}

}  // namespace vaelmoor
