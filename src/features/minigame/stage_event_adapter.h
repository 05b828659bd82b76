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
  // Waits for: the mini-game HUD, the PvP league match, the gt_ event and the TraGr event.
  bool EventRoundAllowsFights() override { return false; }
  // The omok opponent the board's messages address.
  int32_t BoardGameRoom() override;
};

}  // namespace vaelmoor
