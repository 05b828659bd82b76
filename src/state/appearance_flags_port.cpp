/*
 * Keeps the flags port in function-local statics, built on first use, so a call from another
 * file's static initialisation already finds the null port in place.
 */
#include "state/appearance_flags_port.h"

namespace vaelmoor {
namespace {

NullAppearanceFlagsPort& NullPort() {
  static NullAppearanceFlagsPort port;
  return port;
}

AppearanceFlagsPort*& Installed() {
  static AppearanceFlagsPort* port = &NullPort();
  return port;
}

}  // namespace

void SetAppearanceFlagsPort(AppearanceFlagsPort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

AppearanceFlagsPort& GetAppearanceFlagsPort() {
  return *Installed();
}

}  // namespace vaelmoor
