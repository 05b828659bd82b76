#pragma once

#include <cstdint>

namespace vaelmoor {

// The event window's page requests as the helper marker's press asks them: the header-only
// request of the event whose tab is `tab`, and that page's sent flag. Main thread, inside the
// stage's left press.
// Implemented by: ui/
class EventMarkerPort {
 public:
  virtual ~EventMarkerPort() = default;
  virtual void RequestEventPage(uint32_t tab) = 0;
};

// No event window: nothing is asked.
class NullEventMarkerPort final : public EventMarkerPort {
 public:
  void RequestEventPage(uint32_t) override {}
};

// Not owned; null restores the null port.
void SetEventMarkerPort(EventMarkerPort* port);
EventMarkerPort& GetEventMarkerPort();

}  // namespace vaelmoor
