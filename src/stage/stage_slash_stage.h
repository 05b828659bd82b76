#pragma once

#include <cstdint>
#include <string>

#include "state/slash_stage_port.h"

namespace vaelmoor {

// The stage as the slash commands change it: its escape, help line, chat channel, whisper
// partner, map search window and chat-room list. Nothing while there is no stage. Main thread.
class StageSlashStage final : public SlashStagePort {
 public:
  void BeginEscape() override;
  void ShowSlashHelp() override;
  void SetChatSendChannel(uint8_t channel) override;
  void SetWhisperTarget(const std::u16string& name) override;
  void ToggleMapSearchWindow(const std::u16string& text) override;
  void OpenChatRoomListPage() override;
};

}  // namespace vaelmoor
