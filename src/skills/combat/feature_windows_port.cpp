/*
 * Holds the one port pointer the getter hands out; it starts at the null port and is never null.
 */
#include "skills/combat/feature_windows_port.h"

namespace vaelmoor {
namespace {

NullFeatureWindowsPort g_null;
FeatureWindowsPort* g_port = &g_null;

}  // namespace

void SetFeatureWindowsPort(FeatureWindowsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FeatureWindowsPort& GetFeatureWindowsPort() {
  return *g_port;
}

}  // namespace vaelmoor
