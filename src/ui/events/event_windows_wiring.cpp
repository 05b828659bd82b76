/*
 * Registers one handler for the ids of the event integration window and sets the event marker
 * port. Both objects are function statics, so they outlive the install call.
 */
#include "ui/events/event_windows_wiring.h"

#include "stage/event_marker_port.h"
#include "ui/events/event_integration_case.h"
#include "ui/events/event_marker_requests.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

void InstallEventWindowCases() {
  IdRegistry<GuiEventHandler>& cases = GetGuiEventTable().cases;
  static EventIntegrationCase event_integration;
  for (uint32_t id : EventIntegrationCase::kIds) cases.Register(id, event_integration);
  static EventMarkerRequests marker_requests;
  SetEventMarkerPort(&marker_requests);
}

}  // namespace vaelmoor
