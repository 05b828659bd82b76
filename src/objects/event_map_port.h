#pragma once

#include <cstdint>

#include "gamedata/event_map_rules.h"

namespace vaelmoor {

// Which event maps the current map is and which events run on it (the local player, the hit
// tests and the stage's fight rules ask), and the only port that asks the monster-battle map
// question. The mini-game and feature code implements it; the null twin knows no running event
// or war and answers the battle map by its plain map rule. Main thread.
// Implemented by: features/
class EventMapPort {
 public:
  virtual ~EventMapPort() = default;
  virtual bool IsOxQuizMap() = 0;
  virtual bool IsWhisperOfMonsterBattleMap(int32_t theme, int32_t stage) = 0;
  virtual bool IsGtEventMap() = 0;
  // The running counter of the monster battle on its maps; 0 while none runs.
  virtual int32_t MonsterBattleCounter() = 0;
  // The mini-game HUD's state words are armed: a mini-game runs.
  virtual bool IsMinigameArmed() = 0;
  // On the OX quiz map, the quiz's lock: from shortly before a question ends until its result
  // the player's keys are held back.
  virtual bool OxQuizHoldsKeys() = 0;
  // TraGrEvent::GetScore and its guard byte: scores 2 and 3 void damage on its field stages
  // while the guard byte is set.
  virtual int32_t TraGrEventScore() = 0;
  virtual bool TraGrEventGuard() = 0;
  // FateWarStatus::GetState, ChaosWarStatus::GetState and ChaosServerWarStatus::GetState (1
  // while the war runs).
  virtual int32_t FateWarState() = 0;
  virtual int32_t ChaosWarState() = 0;
  virtual int32_t ChaosServerWarState() = 0;
  // The enable bytes of the PvP-league match object and of the gt event object.
  virtual bool PvpLeagueMatchEnabled() = 0;
  virtual bool GtEventEnabled() = 0;
  // The gt event's state word (0 to 7) and the milliseconds its timer has run.
  virtual int32_t GtEventState() = 0;
  virtual uint32_t GtEventElapsed() = 0;
  // The chaos war (1) and its cross-server twin (2) run on the current map.
  virtual bool ChaosWarRunsHere(int32_t kind) = 0;
  // One of the event rounds that let players fight on the current map is on: the mini-game
  // HUD's armed round, the PvP league, the gt_ event or the TraGr field.
  virtual bool EventRoundAllowsFights() = 0;
};

class NullEventMapPort final : public EventMapPort {
 public:
  bool IsOxQuizMap() override { return false; }
  bool IsWhisperOfMonsterBattleMap(int32_t theme, int32_t stage) override {
    return vaelmoor::IsWhisperOfMonsterBattleMap(theme, stage);
  }
  bool IsGtEventMap() override { return false; }
  int32_t MonsterBattleCounter() override { return 0; }
  bool IsMinigameArmed() override { return false; }
  bool OxQuizHoldsKeys() override { return false; }
  int32_t TraGrEventScore() override { return 0; }
  bool TraGrEventGuard() override { return false; }
  int32_t FateWarState() override { return 0; }
  int32_t ChaosWarState() override { return 0; }
  int32_t ChaosServerWarState() override { return 0; }
  bool PvpLeagueMatchEnabled() override { return false; }
  bool GtEventEnabled() override { return false; }
  int32_t GtEventState() override { return 0; }
  uint32_t GtEventElapsed() override { return 0; }
  bool ChaosWarRunsHere(int32_t) override { return false; }
  bool EventRoundAllowsFights() override { return false; }
};

// The installed port (main thread); null restores NullEventMapPort. Not owned.
void SetEventMapPort(EventMapPort* port);
EventMapPort& GetEventMapPort();

// The installed port's battle-map question for the map the stage stands on (its current theme
// and stage). Main thread.
bool OnWhisperOfMonsterBattleMap();

}  // namespace vaelmoor
