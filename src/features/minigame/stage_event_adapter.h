#pragma once

#include "stage/stage_event_port.h"

namespace vaelmoor {

// The stage's questions to the events: the omok game's room and the timed quest's count.
class StageEventAdapter final : public StageEventPort {
 public:
  // The assistant's step before the timers runs only while it runs; the one at the frame's end
  // runs every frame and tests the running state itself.
  void AutoHuntFirstStep() override;
  void AutoHuntSecondStep() override;
  // The album's timers.
  void UpdateSeanceAlbum() override;
  void UpdateRuntimeQuestTimer() override;
  void BeginRuntimeQuest() override;
  // Kind 1, the Chaos war; the cross-server war (2) waits for its status object.
  bool ChaosWarRunsHere(int32_t kind) override;
  // The mini-game HUD's armed round, the league's or the gt_ event's running match on its
  // map, or the TraGr field in phase 2 or 3.
  bool EventRoundAllowsFights() override;
  // The omok opponent the board's messages address.
  int32_t BoardGameRoom() override;
};

}  // namespace vaelmoor
