/*
 * Hands the marker's tab id unchanged to the event integration window's own page request.
 */
#include "ui/events/event_marker_requests.h"

#include "ui/events/event_integration_case.h"

namespace vaelmoor {

void EventMarkerRequests::RequestEventPage(uint32_t tab) {
  RequestEventIntegrationPage(tab);
}

}  // namespace vaelmoor
