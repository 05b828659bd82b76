#pragma once

#include <string>
#include <vector>

#include "stage/stage_event_port.h"

namespace vaelmoor::test {

// Records the stage's event steps in order and answers the event states it is given; installs
// itself while it lives.
class StageEventPortFake : public StageEventPort {
 public:
  StageEventPortFake() { SetStageEventPort(this); }
  ~StageEventPortFake() override { SetStageEventPort(nullptr); }
  void AutoHuntFirstStep() override { calls.push_back("auto-hunt first"); }
  void AutoHuntSecondStep() override { calls.push_back("auto-hunt second"); }
  void UpdateSeanceAlbum() override {
    calls.push_back("seance album");
    if (on_seance_album != nullptr) on_seance_album->Run();
  }
  void UpdateRuntimeQuestTimer() override { calls.push_back("quest timer"); }
  void BeginRuntimeQuest() override { calls.push_back("quest begin"); }
  bool ChaosWarRunsHere(int32_t kind) override { return kind == chaos_war_kind; }
  bool EventRoundAllowsFights() override { return event_round; }
  int32_t BoardGameRoom() override { return board_game_room; }

  // Something a test runs in the middle of the world step.
  struct Hook {
    virtual ~Hook() = default;
    virtual void Run() = 0;
  };
  Hook* on_seance_album = nullptr;
  int32_t chaos_war_kind = 0;
  bool event_round = false;
  int32_t board_game_room = -1;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
