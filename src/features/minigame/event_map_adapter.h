#pragma once

#include "objects/event_map_port.h"

namespace vaelmoor {

// The event maps as the objects ask them: the OX quiz map, the battle map of the monster
// whisper event and the gt event maps are plain tests of the map; the running events and wars
// have no objects yet.
class EventMapAdapter final : public EventMapPort {
 public:
  bool IsOxQuizMap() override;
  bool IsWhisperOfMonsterBattleMap(int32_t theme, int32_t stage) override;
  bool IsGtEventMap() override;
  bool OxQuizHoldsKeys() override;
  // Waits for: the battle's running counter; the whisper-of-monster event's fields hold none.
  int32_t MonsterBattleCounter() override { return 0; }
  // The mini-game HUD's state words are armed.
  bool IsMinigameArmed() override;
  // The TraGr event's phase; 0 without the object.
  int32_t TraGrEventScore() override;
  // Waits for: the TraGr event's guard byte, which its state does not hold.
  bool TraGrEventGuard() override { return false; }
  int32_t FateWarState() override;
  int32_t ChaosWarState() override;
  int32_t ChaosServerWarState() override;
  bool PvpLeagueMatchEnabled() override;
  bool GtEventEnabled() override;
  int32_t GtEventState() override;
  uint32_t GtEventElapsed() override;
  // Kind 1, the Chaos war; the cross-server war (2) waits for its status object.
  bool ChaosWarRunsHere(int32_t kind) override;
  // The mini-game HUD's armed round, the league's or the gt_ event's running match on its
  // map, or the TraGr field in phase 2 or 3.
  bool EventRoundAllowsFights() override;
};

}  // namespace vaelmoor
