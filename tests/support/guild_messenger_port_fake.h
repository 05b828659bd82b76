#pragma once

#include <cstdint>
#include <vector>

#include "gui/gui_dialog.h"
#include "ui/events/guild_messenger_port.h"

namespace vaelmoor::test {

// Records each opening of the guild messenger window as (dialog id, page, toggle); installs
// itself while it lives.
class GuildMessengerPortFake final : public GuildMessengerPort {
 public:
  struct Call {
    uint32_t dialog;
    int32_t page;
    uint8_t toggle;
  };
  GuildMessengerPortFake() { SetGuildMessengerPort(this); }
  ~GuildMessengerPortFake() override { SetGuildMessengerPort(nullptr); }
  GuildMessengerPortFake(const GuildMessengerPortFake&) = delete;
  GuildMessengerPortFake& operator=(const GuildMessengerPortFake&) = delete;

  void ToggleMessengerWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle) override {
    calls.push_back({dialog.id, page, toggle});
  }

  std::vector<Call> calls;
};

}  // namespace vaelmoor::test
