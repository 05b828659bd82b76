#pragma once

#include <cstdint>

namespace vaelmoor {

// What the character selection asks of the stage: its channel-move flag, its shared bytes and
// its request to restart the select music. Implemented by the stage; main thread.
// Implemented by: stage/
class SelectStagePort {
 public:
  virtual ~SelectStagePort() = default;
  // The channel-move flag, and its clearing after 600 updates.
  virtual bool ChannelMoveActive() = 0;
  virtual void ClearChannelMove() = 0;
  // The stage's shared bytes StageFlagA and StageFlagB.
  virtual void SetStageFlagA(uint8_t value) = 0;
  virtual void SetStageFlagB(uint8_t value) = 0;
  // Set when the stage returned to character selection; cleared by the chapter.
  virtual bool MusicRestartRequested() = 0;
  virtual void ClearMusicRestartRequest() = 0;
};

// No stage yet: no channel move, no restart request, the shared bytes are not kept.
class NullSelectStagePort final : public SelectStagePort {
 public:
  bool ChannelMoveActive() override { return false; }
  void ClearChannelMove() override {}
  void SetStageFlagA(uint8_t value) override {}
  void SetStageFlagB(uint8_t value) override {}
  bool MusicRestartRequested() override { return false; }
  void ClearMusicRestartRequest() override {}
};

// The installed SelectStagePort (not owned); null restores the null one. Main thread.
void SetSelectStagePort(SelectStagePort* port);
SelectStagePort& GetSelectStagePort();

}  // namespace vaelmoor
