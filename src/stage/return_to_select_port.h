#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The stage's return handler (MyStage::OnReturnToCharSelectReply) that the return to character
// selection hands its success reply to: it resets the stage, closes the field and messenger
// connections and goes back to the character list; and the feature states the return ends,
// refuses on and resets. Main thread, inside a field handler.
// Implemented by: features/
class ReturnToSelectPort {
 public:
  virtual ~ReturnToSelectPort() = default;
  // The 16-byte reply: the field header of message 201, then u32 1 for success.
  virtual void OnReturnToCharSelectReply(const uint8_t* message, size_t size) = 0;
  // The FateWar state; the reset sets it to 0 and takes its board's display down.
  virtual int32_t FateWarState() = 0;
  virtual void ResetFateWar() = 0;
  virtual void StopWhisperOfMonsterEffect() = 0;
  // A running screen-video capture stops.
  virtual void StopVideoCapture() = 0;
  // The refusals' two states: the timed quest's count and the mini-game's pair (both set).
  virtual int32_t TimedQuestCount() = 0;
  virtual bool PairRecordSet() = 0;
  // On a faction-zone event map: the event is reset and the current map cleared.
  virtual void LeaveFactionZone() = 0;
  virtual void ResetBossRaid() = 0;
  virtual void ResetCoupleSystem() = 0;
  // The runtime quest dialog is reset and put in mode 1.
  virtual void ResetRuntimeQuestDialog() = 0;
};

// No return handler yet: the reply is only written to the client log; no feature state runs or
// refuses.
class NullReturnToSelectPort final : public ReturnToSelectPort {
 public:
  void OnReturnToCharSelectReply(const uint8_t* message, size_t size) override;
  int32_t FateWarState() override { return 0; }
  void ResetFateWar() override {}
  void StopWhisperOfMonsterEffect() override {}
  void StopVideoCapture() override {}
  int32_t TimedQuestCount() override { return 0; }
  bool PairRecordSet() override { return false; }
  void LeaveFactionZone() override {}
  void ResetBossRaid() override {}
  void ResetCoupleSystem() override {}
  void ResetRuntimeQuestDialog() override {}
};

// Not owned; null restores the null port.
void SetReturnToSelectPort(ReturnToSelectPort* port);
ReturnToSelectPort& GetReturnToSelectPort();

}  // namespace vaelmoor
