#pragma once

#include "ui/events/leave_stage_port.h"

namespace vaelmoor {

// The leave flows' side in the feature folder: their local reply goes to the leave handler and
// the faction zone event is left. The other events, assistants, couples, rooms and trade they
// also ask about have no feature yet, so those answers are the quiet ones: nothing runs,
// refuses or is open.
class StageLeave final : public LeaveStagePort {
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
  void LeaveFactionZone() override;
  void ResetCoupleSystem() override {}
  void ResetBossRaid() override {}
  void ResetRuntimeQuestDialog() override {}
  void OnReturnToCharSelectReply(const std::array<uint8_t, 16>& reply) override;
};

}  // namespace vaelmoor
