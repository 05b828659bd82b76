#pragma once

#include <string>

#include "stage/slash_command_port.h"

namespace vaelmoor {

// The chat line's commands: "/" lines to the own state's slash commands, a game master's "//"
// lines to the game-master table. Main thread.
class StageSlashCommands final : public SlashCommandPort {
 public:
  void ProcessSlashCommand(const std::u16string& line) override;
  void ProcessGmCommand(const std::u16string& line) override;
  // The chat room's own "/" commands are not part of the client yet: the line is dropped.
  void ProcessRoomSlashCommand(const std::u16string& line) override;
};

}  // namespace vaelmoor
