#pragma once

// Records the guild messenger window's openings (dialog id, page, toggle); installs itself
// while it lives.

#include <cstdint>
#include <tuple>
#include <vector>

#include "gui/gui_dialog.h"
#include "ui/events/guild_messenger_port.h"

namespace vaelmoor::test {

class GuildMessengerPortFake final : public GuildMessengerPort {
 public:
  GuildMessengerPortFake() { SetGuildMessengerPort(this); }
  ~GuildMessengerPortFake() override { SetGuildMessengerPort(nullptr); }
  void ToggleMessengerWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle) override {
    calls.emplace_back(dialog.id, page, toggle);
  }

  std::vector<std::tuple<uint32_t, int32_t, uint8_t>> calls;
};

}  // namespace vaelmoor::test
