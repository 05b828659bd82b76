#pragma once

#include <string>
#include <vector>

#include "ui/events/guild_dialog_port.h"

namespace vaelmoor::test {

// Records each handler call by name; installs itself.
class GuildDialogPortFake final : public GuildDialogPort {
 public:
  GuildDialogPortFake() { SetGuildDialogPort(this); }
  ~GuildDialogPortFake() override { SetGuildDialogPort(nullptr); }
  void OnGuildWarEnter() override { Plain("OnGuildWarEnter"); }

  std::vector<std::string> calls;

 private:
  void Plain(const char* name) { calls.push_back(name); }
};

}  // namespace vaelmoor::test
