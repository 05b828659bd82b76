#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// What leaving the stage asks of the feature subsystems: their states that refuse or shape the
// leave, their resets, and the stage's answer to the locally built leave reply (message 201).
// Main thread, inside a GUI event.
// Implemented by: features/
class LeaveStagePort {
 public:
  virtual ~LeaveStagePort() = default;
  // The FateWar state; the reset sets it to 0 and, with `display`, clears its display byte and
  // sets its display value to -1.
  virtual int32_t FateWarState() = 0;
  virtual void ResetFateWar(bool display) = 0;
  // The auto-hunt assistant's run state is sent as 0 and its window hidden.
  virtual void StopAutoHunt() = 0;
  // The gt event's sprites are released and the event reset, when it is active.
  virtual void ReleaseGtEvent() = 0;
  virtual void StopWhisperOfMonsterEffect() = 0;
  // The pair record is set (both values not -1).
  virtual bool PairRecordSet() = 0;
  // The messenger room kind (-1 none) and the own character's mode value that the room check
  // reads together.
  virtual int32_t MessengerRoomKind() = 0;
  virtual int32_t OwnModeValue() = 0;
  // A trade with another player is open; its cancel tells the own state and hides the window.
  virtual bool TradeOpen() = 0;
  virtual void CloseTrade() = 0;
  // On a faction-zone event map (side 0): the event is reset and the current map cleared.
  virtual void LeaveFactionZone() = 0;
  virtual void ResetCoupleSystem() = 0;
  virtual void ResetBossRaid() = 0;
  // The runtime quest dialog is reset and put in mode 1.
  virtual void ResetRuntimeQuestDialog() = 0;
  // MyStage::OnReturnToCharSelectReply with the local reply.
  virtual void OnReturnToCharSelectReply(const std::array<uint8_t, 16>& reply) = 0;
};

// No feature subsystem yet: nothing runs, nothing refuses, no trade or room, and the leave reply
// is only logged.
class NullLeaveStagePort final : public LeaveStagePort {
 public:
  int32_t FateWarState() override { return 0; }
  void ResetFateWar(bool) override {}
  void StopAutoHunt() override {}
  void ReleaseGtEvent() override {}
  void StopWhisperOfMonsterEffect() override {}
  bool PairRecordSet() override { return false; }
  int32_t MessengerRoomKind() override { return -1; }
  int32_t OwnModeValue() override { return 0; }
  bool TradeOpen() override { return false; }
  void CloseTrade() override {}
  void LeaveFactionZone() override {}
  void ResetCoupleSystem() override {}
  void ResetBossRaid() override {}
  void ResetRuntimeQuestDialog() override {}
  void OnReturnToCharSelectReply(const std::array<uint8_t, 16>& reply) override;
};

// Not owned; null restores the null port.
void SetLeaveStagePort(LeaveStagePort* port);
LeaveStagePort& GetLeaveStagePort();

}  // namespace vaelmoor
