#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/events/leave_stage_port.h"

namespace vaelmoor::test {

// Answers with the values set and records each call in order; installs itself while it lives.
class LeaveStagePortFake final : public LeaveStagePort {
 public:
  LeaveStagePortFake() { SetLeaveStagePort(this); }
  ~LeaveStagePortFake() override { SetLeaveStagePort(nullptr); }
  LeaveStagePortFake(const LeaveStagePortFake&) = delete;
  LeaveStagePortFake& operator=(const LeaveStagePortFake&) = delete;

  int32_t FateWarState() override { return fate_war; }
  void ResetFateWar(bool display) override {
    fate_war = 0;
    calls.push_back(display ? "fatewar+display" : "fatewar");
  }
  void StopAutoHunt() override { calls.push_back("autohunt"); }
  void ReleaseGtEvent() override { calls.push_back("gt"); }
  void StopWhisperOfMonsterEffect() override { calls.push_back("whisper"); }
  bool PairRecordSet() override { return pair_set; }
  int32_t MessengerRoomKind() override { return room_kind; }
  int32_t OwnModeValue() override { return mode_value; }
  bool TradeOpen() override { return trade_open; }
  void CloseTrade() override {
    trade_open = false;
    calls.push_back("trade");
  }
  void LeaveFactionZone() override { calls.push_back("faction"); }
  void ResetCoupleSystem() override { calls.push_back("couple"); }
  void ResetBossRaid() override { calls.push_back("bossraid"); }
  void ResetRuntimeQuestDialog() override { calls.push_back("runtime"); }
  void OnReturnToCharSelectReply(const std::array<uint8_t, 16>& reply) override {
    replies.push_back(reply);
    calls.push_back("reply");
  }

  int32_t fate_war = 0;
  bool pair_set = false;
  int32_t room_kind = -1;
  int32_t mode_value = 0;
  bool trade_open = false;
  std::vector<std::string> calls;
  std::vector<std::array<uint8_t, 16>> replies;
};

}  // namespace vaelmoor::test
