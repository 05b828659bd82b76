#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the chat slash commands change on the stage: the escape, the command help, the chat
// channel and whisper partner of outgoing lines, the map search window and the chat-room list.
// Main thread.
// Implemented by: stage/
class SlashStagePort {
 public:
  virtual ~SlashStagePort() = default;
  virtual void BeginEscape() = 0;
  // Text 100300 as a chat line of kind 7.
  virtual void ShowSlashHelp() = 0;
  // 0 normal, 1 guild, 2 party, 3 whisper, 4 alliance, 5 master, 6 system.
  virtual void SetChatSendChannel(uint8_t channel) = 0;
  virtual void SetWhisperTarget(const std::u16string& name) = 0;
  // The search text stored, then the map search window shown or hidden.
  virtual void ToggleMapSearchWindow(const std::u16string& text) = 0;
  virtual void OpenChatRoomListPage() = 0;
};

// No stage: nothing changes.
class NullSlashStagePort final : public SlashStagePort {
 public:
  void BeginEscape() override {}
  void ShowSlashHelp() override {}
  void SetChatSendChannel(uint8_t) override {}
  void SetWhisperTarget(const std::u16string&) override {}
  void ToggleMapSearchWindow(const std::u16string&) override {}
  void OpenChatRoomListPage() override {}
};

// Null restores the null implementation; the port is not owned.
void SetSlashStagePort(SlashStagePort* port);
SlashStagePort& GetSlashStagePort();

}  // namespace vaelmoor
