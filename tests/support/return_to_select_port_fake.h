#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/return_to_select_port.h"

namespace vaelmoor::test {

// Records the replies handed to the stage's return handler and, in order, the feature stops and
// resets the return asks for; answers the feature states from its fields. Installs itself while
// it lives.
class ReturnToSelectPortFake : public ReturnToSelectPort {
 public:
  ReturnToSelectPortFake() { SetReturnToSelectPort(this); }
  ~ReturnToSelectPortFake() override { SetReturnToSelectPort(nullptr); }
  void OnReturnToCharSelectReply(const uint8_t* message, size_t size) override {
    replies.emplace_back(message, message + size);
    calls.push_back("reply");
  }
  int32_t FateWarState() override { return fate_war_state; }
  void ResetFateWar() override {
    fate_war_state = 0;
    calls.push_back("fate war");
  }
  void StopWhisperOfMonsterEffect() override { calls.push_back("whisper"); }
  void StopVideoCapture() override { calls.push_back("capture"); }
  int32_t TimedQuestCount() override { return timed_quest_count; }
  bool PairRecordSet() override { return pair_set; }
  void LeaveFactionZone() override { calls.push_back("faction zone"); }
  void ResetBossRaid() override { calls.push_back("boss raid"); }
  void ResetCoupleSystem() override { calls.push_back("couple"); }
  void ResetRuntimeQuestDialog() override { calls.push_back("runtime quest"); }

  std::vector<std::vector<uint8_t>> replies;
  std::vector<std::string> calls;
  int32_t fate_war_state = 0;
  int32_t timed_quest_count = 0;
  bool pair_set = false;
};

}  // namespace vaelmoor::test
