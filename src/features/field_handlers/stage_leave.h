#pragma once

#include "ui/events/leave_stage_port.h"

namespace vaelmoor {

// The leave flows' side in the feature folder: their local reply goes to the leave handler and
// the faction zone event is left. The other events, assistants, couples, rooms and trade they
// also ask about have no feature yet, so those answers are the quiet ones: nothing runs,
// refuses or is open.
class StageLeave final : public LeaveStagePort {
 public:
  // The fate war's state; the reset ends it, and leaving the stage also disarms the entry
  // notice and takes the banner down.
  int32_t FateWarState() override;
  void ResetFateWar(bool display) override;
  // A running bot is asked to stop; the main window goes either way.
  void StopAutoHunt() override;
  // Waits for: the GT event.
  void ReleaseGtEvent() override {}
  // The whisper-of-monster punishment mark goes.
  void StopWhisperOfMonsterEffect() override;
  // Waits for: the couple system's pair record.
  bool PairRecordSet() override { return false; }
  // Waits for: the messenger's chat rooms.
  int32_t MessengerRoomKind() override { return -1; }
  // Waits for: the own character's mode value.
  int32_t OwnModeValue() override { return 0; }
  // Waits for: the trade window.
  bool TradeOpen() override { return false; }
  // Waits for: the trade window.
  void CloseTrade() override {}
  void LeaveFactionZone() override;
  void ResetCoupleSystem() override;
  // The boss raid's state, gauges and effects start over.
  void ResetBossRaid() override;
  void ResetRuntimeQuestDialog() override;
  void OnReturnToCharSelectReply(const std::array<uint8_t, 16>& reply) override;
};

}  // namespace vaelmoor
