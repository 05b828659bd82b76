/*
 * Keeps the current feature-window port and hands it out by reference, with a do-nothing port
 * until one is set.
 */
#include "ui/feature_dialogs_port.h"

namespace vaelmoor {

namespace {

NullFeatureDialogsPort& NullPort() {
  static NullFeatureDialogsPort port;
  return port;
}

FeatureDialogsPort* g_port = nullptr;

}  // namespace

void SetFeatureDialogsPort(FeatureDialogsPort* port) {
  g_port = port;
}

FeatureDialogsPort& GetFeatureDialogsPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
