/*
 * Lets reply handlers call feature objects without null checks: until a port is set, calls reach a
 * do-nothing one.
 */
#include "ui/feature_replies_port.h"

namespace vaelmoor {

namespace {

NullFeatureRepliesPort& NullPort() {
  static NullFeatureRepliesPort port;
  return port;
}

FeatureRepliesPort* g_port = nullptr;

}  // namespace

void SetFeatureRepliesPort(FeatureRepliesPort* port) {
  g_port = port;
}

FeatureRepliesPort& GetFeatureRepliesPort() {
  return g_port != nullptr ? *g_port : NullPort();
}

}  // namespace vaelmoor
