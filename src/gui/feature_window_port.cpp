/*
 * Keeps the installed port's pointer and, while it is null, answers with a function-local null
 * port built on first use.
 */
#include "gui/feature_window_port.h"

namespace vaelmoor {

namespace {

NullFeatureWindowPort& NullPort() {
  static NullFeatureWindowPort port;
  return port;
}

FeatureWindowPort* g_port = nullptr;

}  // namespace

void SetFeatureWindowPort(FeatureWindowPort* port) {
  g_port = port;
}

FeatureWindowPort& GetFeatureWindowPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
