#pragma once

#include <string>

namespace vaelmoor {

// Where the chat line's commands go (the own character's slash commands and the game-master
// "//" table; their folders implement it). Main thread.
// Implemented by: stage/
class SlashCommandPort {
 public:
  virtual ~SlashCommandPort() = default;
  virtual void ProcessSlashCommand(const std::u16string& line) = 0;
  virtual void ProcessGmCommand(const std::u16string& line) = 0;
  // The chat room's "/" lines.
  virtual void ProcessRoomSlashCommand(const std::u16string& line) = 0;
};

// No commands yet: every command line is dropped.
class NullSlashCommandPort final : public SlashCommandPort {
 public:
  void ProcessSlashCommand(const std::u16string&) override {}
  void ProcessGmCommand(const std::u16string&) override {}
  void ProcessRoomSlashCommand(const std::u16string&) override {}
};

// Not owned; null restores the null port.
void SetSlashCommandPort(SlashCommandPort* port);
SlashCommandPort& GetSlashCommandPort();

}  // namespace vaelmoor
