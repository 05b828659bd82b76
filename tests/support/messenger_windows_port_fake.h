#pragma once

// Records the messenger window's page calls (`calls`) and each opening of the guild messenger
// window as (dialog id, page, toggle) (`guild_calls`); installs itself while it lives.

#include <cstdint>
#include <string>
#include <vector>

#include "gui/gui_dialog.h"
#include "ui/events/messenger_windows_port.h"

namespace vaelmoor::test {

class MessengerWindowsPortFake final : public MessengerWindowsPort {
 public:
  struct Call {
    uint32_t dialog;
    int32_t page;
    uint8_t toggle;
    std::u16string name;
  };
  MessengerWindowsPortFake() { SetMessengerWindowsPort(this); }
  ~MessengerWindowsPortFake() override { SetMessengerWindowsPort(nullptr); }
  void ToggleLetterWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle,
                          const char16_t* name) override {
    calls.push_back({dialog.id, page, toggle, name != nullptr ? name : u""});
  }
  void ToggleMessengerWindow(CGUIDialog& dialog, int32_t page, uint8_t toggle) override {
    guild_calls.push_back({dialog.id, page, toggle});
  }
  struct GuildCall {
    uint32_t dialog;
    int32_t page;
    uint8_t toggle;
  };
  std::vector<Call> calls;
  std::vector<GuildCall> guild_calls;
};

}  // namespace vaelmoor::test
