#pragma once

// Records the command lines handed on; installs itself while it lives.

#include <string>
#include <vector>

#include "stage/slash_command_port.h"

namespace vaelmoor::test {

class SlashCommandPortFake : public SlashCommandPort {
 public:
  SlashCommandPortFake() { SetSlashCommandPort(this); }
  ~SlashCommandPortFake() override { SetSlashCommandPort(nullptr); }
  void ProcessSlashCommand(const std::u16string& line) override { slash.push_back(line); }
  void ProcessGmCommand(const std::u16string& line) override { gm.push_back(line); }
  void ProcessRoomSlashCommand(const std::u16string& line) override { room.push_back(line); }
  std::vector<std::u16string> slash, gm, room;
};

}  // namespace vaelmoor::test
