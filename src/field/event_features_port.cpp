/*
 * Holds the one global port pointer, which is never null because a do-nothing object stands in.
 */
#include "field/event_features_port.h"

namespace vaelmoor {
namespace {

NullEventFeaturesPort g_null;
EventFeaturesPort* g_port = &g_null;

}  // namespace

void SetEventFeaturesPort(EventFeaturesPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

EventFeaturesPort& GetEventFeaturesPort() {
  return *g_port;
}

}  // namespace vaelmoor
