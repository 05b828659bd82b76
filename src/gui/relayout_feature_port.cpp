/*
 * Routes callers to the installed port, or to a do-nothing one.
 */
#include "gui/relayout_feature_port.h"

namespace vaelmoor {

namespace {

NullRelayoutFeaturePort& NullPort() {
  static NullRelayoutFeaturePort port;
  return port;
}

RelayoutFeaturePort*& Installed() {
  // Starts at the null port, so a get before any set is valid.
  static RelayoutFeaturePort* port = &NullPort();
  return port;
}

}  // namespace

void SetRelayoutFeaturePort(RelayoutFeaturePort* port) {
  Installed() = port != nullptr ? port : &NullPort();
}

RelayoutFeaturePort& GetRelayoutFeaturePort() {
  return *Installed();
}

}  // namespace vaelmoor
