#pragma once

#include "ui/events/leave_stage_port.h"

namespace vaelmoor {

// The leave flows' side in the feature folder: the events, assistants, couples, rooms and trade
// they ask about and reset, and their local reply, which goes to the leave handler.
class StageLeave final : public LeaveStagePort {
 public:
  // The fate war's state; the reset ends it, and leaving the stage also disarms the entry
  // notice and takes the banner down.
  int32_t FateWarState() override;
  void ResetFateWar(bool display) override;
  // A running bot is asked to stop; the main window goes either way.
  void StopAutoHunt() override;
  // While the gt_ event runs, its sprites go and it starts over.
  void ReleaseGtEvent() override;
  // The whisper-of-monster punishment mark goes.
  void StopWhisperOfMonsterEffect() override;
  // The mini-game HUD's pair (its active and phase values) is set.
  bool PairRecordSet() override;
  // The room check's two values: the own guild rank from the messenger (9 and 10 lead a guild;
  // -1 none) and the stage's player mode (1 and 2 are the special modes).
  int32_t MessengerRoomKind() override;
  int32_t OwnModeValue() override;
  // The own trade-open byte (signed) is above 0; the cancel forgets the partner and the trade's
  // sprite.
  bool TradeOpen() override;
  void CloseTrade() override;
  void LeaveFactionZone() override;
  void ResetCoupleSystem() override;
  // The boss raid's state, gauges and effects start over.
  void ResetBossRaid() override;
  void ResetRuntimeQuestDialog() override;
  void OnReturnToCharSelectReply(const std::array<uint8_t, 16>& reply) override;
};

}  // namespace vaelmoor
