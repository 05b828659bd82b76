#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/gui_control.h"
#include "ui/events/guild_dialog_port.h"

namespace vaelmoor::test {

// Records each handler call by name, with the watched control's hover as the handler found it;
// installs itself.
class GuildDialogPortFake final : public GuildDialogPort {
 public:
  GuildDialogPortFake() { SetGuildDialogPort(this); }
  ~GuildDialogPortFake() override { SetGuildDialogPort(nullptr); }
  void OnGuildStateCheckButton() override { Plain("OnGuildStateCheckButton"); }
  void OnGuildWarEnter() override { Plain("OnGuildWarEnter"); }

  std::vector<std::string> calls;
  // The mouse-over flag of `watched` as each handler found it (-1 while none is watched).
  const CGUIControl* watched = nullptr;
  std::vector<int32_t> hoverAtCall;

 private:
  void Plain(const char* name) {
    calls.push_back(name);
    hoverAtCall.push_back(watched != nullptr ? watched->mouseOver : -1);
  }
};

}  // namespace vaelmoor::test
