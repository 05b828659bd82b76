#pragma once

#include "objects/event_map_port.h"

namespace vaelmoor::test {

// Answers with the flags set. Installs itself for its lifetime.
class EventMapPortFake final : public EventMapPort {
 public:
  EventMapPortFake() { SetEventMapPort(this); }
  ~EventMapPortFake() override { SetEventMapPort(nullptr); }
  EventMapPortFake(const EventMapPortFake&) = delete;
  EventMapPortFake& operator=(const EventMapPortFake&) = delete;

  bool IsOxQuizMap() override { return ox_quiz; }
  bool IsWhisperOfMonsterBattleMap(int32_t, int32_t) override { return whisper_battle; }
  bool IsGtEventMap() override { return gt_event; }
  int32_t MonsterBattleCounter() override { return battle_counter; }
  bool IsMinigameArmed() override { return minigame_armed; }

  bool ox_quiz = false;
  bool whisper_battle = false;
  bool gt_event = false;
  int32_t battle_counter = 0;
  bool minigame_armed = false;
};

}  // namespace vaelmoor::test
