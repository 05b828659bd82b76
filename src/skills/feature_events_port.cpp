/*
 * Keeps one replaceable port for feature events; the null object stands in until another is set.
 */
#include "skills/feature_events_port.h"

namespace vaelmoor {
namespace {

NullFeatureEventsPort g_null;
FeatureEventsPort* g_port = &g_null;

}  // namespace

void SetFeatureEventsPort(FeatureEventsPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

FeatureEventsPort& GetFeatureEventsPort() {
  return *g_port;
}

}  // namespace vaelmoor
