/*
 * Gives list controls a port to query whether or not a feature has installed one.
 */
#include "gui/list_feature_port.h"

namespace vaelmoor {

namespace {

NullListFeaturePort& NullPort() {
  static NullListFeaturePort port;
  return port;
}

ListFeaturePort* g_port = nullptr;

}  // namespace

void SetListFeaturePort(ListFeaturePort* port) {
  // Replaces the previous port without deleting it.
  g_port = port;
}

ListFeaturePort& GetListFeaturePort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
