#pragma once

#include <cstdint>

namespace vaelmoor {

// What the stage asks of the mini-game and event features (their folder implements it): the
// auto-hunt assistant's two steps, the per-frame steps of the event windows, and the event
// states that open a map to player fights. Main thread, inside the stage update and its rules.
// Implemented by: features/
class StageEventPort {
 public:
  virtual ~StageEventPort() = default;
  // The assistant's first step (before the timers) and its second (end of the frame).
  virtual void AutoHuntFirstStep() = 0;
  virtual void AutoHuntSecondStep() = 0;
  // The seance card album's and the runtime quest window's per-frame steps.
  virtual void UpdateSeanceAlbum() = 0;
  virtual void UpdateRuntimeQuestTimer() = 0;
  // Arrival on the timed quest map (theme 100, stage 41, at 100, 500): its count starts.
  virtual void BeginRuntimeQuest() = 0;
  // The chaos war (1) and its cross-server twin (2) run on the current map.
  virtual bool ChaosWarRunsHere(int32_t kind) = 0;
  // One of the event rounds that let players fight on the current map is on: the mini-game
  // HUD's armed round, the PvP league, the gt_ event or the TraGr field.
  virtual bool EventRoundAllowsFights() = 0;
  // The room number of the open board game, -1 when none.
  virtual int32_t BoardGameRoom() = 0;
};

// No events yet: nothing runs, no event opens a map to fights.
class NullStageEventPort final : public StageEventPort {
 public:
  void AutoHuntFirstStep() override {}
  void AutoHuntSecondStep() override {}
  void UpdateSeanceAlbum() override {}
  void UpdateRuntimeQuestTimer() override {}
  void BeginRuntimeQuest() override {}
  bool ChaosWarRunsHere(int32_t) override { return false; }
  bool EventRoundAllowsFights() override { return false; }
  int32_t BoardGameRoom() override { return -1; }
};

// Not owned; null restores the null port.
void SetStageEventPort(StageEventPort* port);
StageEventPort& GetStageEventPort();

}  // namespace vaelmoor
