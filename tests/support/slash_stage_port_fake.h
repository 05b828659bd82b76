/*
 * Turns the stage requests of slash commands into counters and stored values that a test reads
 * afterwards; BeginEscape, for one, raises a count and starts nothing.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/slash_stage_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records what the slash commands ask of the stage.
class SlashStagePortFake final : public SlashStagePort {
 public:
  SlashStagePortFake() { SetSlashStagePort(this); }
  ~SlashStagePortFake() override { SetSlashStagePort(nullptr); }
  SlashStagePortFake(const SlashStagePortFake&) = delete;
  SlashStagePortFake& operator=(const SlashStagePortFake&) = delete;

  void BeginEscape() override { ++escapes; }
  void ShowSlashHelp() override { ++helps; }
  void SetChatSendChannel(uint8_t c) override { channel = c; }
  void SetWhisperTarget(const std::u16string& name) override { whisper = name; }
  void ToggleMapSearchWindow(const std::u16string& text) override { searches.push_back(text); }
  void OpenChatRoomListPage() override { ++room_lists; }

  int32_t escapes = 0;
  int32_t helps = 0;
  // Wider than the uint8_t that SetChatSendChannel takes, so the starting -1 can't be mistaken for
  // a channel that was set, 0 included.
  int32_t channel = -1;
  std::u16string whisper;
  std::vector<std::u16string> searches;
  int32_t room_lists = 0;
};

}  // namespace vaelmoor::test
