#pragma once

#include <cstdint>

#include "stage/event_marker_port.h"

namespace vaelmoor {

// The helper marker's page requests, answered by the event window's tabs. Main thread.
class EventMarkerRequests final : public EventMarkerPort {
 public:
  void RequestEventPage(uint32_t tab) override;
};

}  // namespace vaelmoor
