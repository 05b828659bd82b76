#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIDialog;

// The guild messenger window's opening: shows or toggles the window, brings it to the front
// and lays out page 0 (the guild) or page 1 (the alliance notices), asking the messenger for
// the page's data. Main thread.
// Implemented by: features/
class GuildMessengerPort {
 public:
  virtual ~GuildMessengerPort() = default;
  virtual void ToggleMessengerWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle) = 0;
};

// No window code yet: the window stays as it is.
class NullGuildMessengerPort final : public GuildMessengerPort {
 public:
  void ToggleMessengerWindow(CGUIDialog&, int32_t, uint8_t) override {}
};

// Not owned; null restores the null port.
void SetGuildMessengerPort(GuildMessengerPort* port);
GuildMessengerPort& GetGuildMessengerPort();

}  // namespace vaelmoor
