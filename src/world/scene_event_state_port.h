#pragma once

#include <array>
#include <cstdint>

namespace vaelmoor {

// The mini-game and event values that choose which map objects and tiles show, and the event
// places skill use, the hit pass and the bag's refusals ask about. Implemented by the
// mini-games and events; main thread.
// Implemented by: features/
class SceneEventStatePort {
 public:
  virtual ~SceneEventStatePort() = default;
  // The mini-game HUD's mode.
  virtual int32_t MiniGameMode() = 0;
  // The mini-game HUD's side; -1 for none.
  virtual int32_t MiniGameSide() = 0;
  // Event-state bytes 0..3 of the mini-games.
  virtual std::array<int8_t, 4> EventStateBytes() = 0;
  // The TraGr event's value.
  virtual int32_t TraGrEventValue() = 0;
  // The 16-bit switch value that shows or hides map-object types 3145002 and 3111046.
  virtual int32_t MapSwitchValue() = 0;
  // The faction-zone event's phase; above 0 the tile drawing covers one more row.
  virtual int32_t FactionZonePhase() = 0;
  // The faction war's state (1: running); the PvP-league match and the gt event, each active
  // on a gt battle map; the gt event map test and its second value.
  virtual int32_t FateWarState() = 0;
  virtual bool PvpLeagueOnBattleMap() = 0;
  virtual bool GtEventOnBattleMap() = 0;
  virtual bool IsGtEventMap() = 0;
  virtual int32_t GtEventSecondValue() = 0;
  // The WhisperOfMonster maps (the battle map is EventMapPort's question).
  virtual bool IsWhisperOfMonsterMap() = 0;
  // WhisperOfMonsterEvent::DrawOwnScoreMarker: the own score under the own character, while the
  // battle runs (the event's phase 3); the scene asks for it on the battle maps.
  virtual void DrawWhisperOwnScoreMarker() = 0;
  // The current match's teams: how many, and the id of team 1 or 2 (-1 none).
  virtual int32_t MatchTeamCount() = 0;
  virtual int32_t MatchTeamId(int32_t team) = 0;
  // The PvP-league match: active at all, its colour swap value, and whether a server id is in
  // its group list.
  virtual bool PvpLeagueActive() = 0;
  virtual int32_t PvpLeagueColourSwap() = 0;
  virtual bool IsInLeagueGroup(int32_t serverId) = 0;
  // The stage's event value (`StageEventValue`); on theme 100 stage 41 a value other than 0
  // shifts the hit points of boss parts 1090005..1090009.
  virtual int32_t StageEventValue() = 0;
  // The keyboard battle exists and the current map is its map.
  virtual bool KbQuizMap() = 0;
  // The TraGr event's store cool-down, which shades the gold store's cells (71901-71905) while
  // it runs: the time left and the whole length, in the event's own unit.
  virtual float CooldownLeft() = 0;
  virtual float CooldownLength() = 0;
};

// No mini-games or events: mode 0, side -1, every value 0, no special map, no teams.
class NullSceneEventStatePort final : public SceneEventStatePort {
 public:
  int32_t MiniGameMode() override { return 0; }
  int32_t MiniGameSide() override { return -1; }
  std::array<int8_t, 4> EventStateBytes() override { return {0, 0, 0, 0}; }
  int32_t TraGrEventValue() override { return 0; }
  int32_t MapSwitchValue() override { return 0; }
  int32_t FactionZonePhase() override { return 0; }
  int32_t FateWarState() override { return 0; }
  bool PvpLeagueOnBattleMap() override { return false; }
  bool GtEventOnBattleMap() override { return false; }
  bool IsGtEventMap() override { return false; }
  int32_t GtEventSecondValue() override { return 0; }
  bool IsWhisperOfMonsterMap() override { return false; }
  void DrawWhisperOwnScoreMarker() override {}
  int32_t MatchTeamCount() override { return 0; }
  int32_t MatchTeamId(int32_t) override { return -1; }
  bool PvpLeagueActive() override { return false; }
  int32_t PvpLeagueColourSwap() override { return 0; }
  bool IsInLeagueGroup(int32_t) override { return false; }
  int32_t StageEventValue() override { return 0; }
  bool KbQuizMap() override { return false; }
  float CooldownLeft() override { return 0.0f; }
  float CooldownLength() override { return 0.0f; }
};

// The installed SceneEventStatePort (not owned); null restores the null one. Main thread.
void SetSceneEventStatePort(SceneEventStatePort* port);
SceneEventStatePort& GetSceneEventStatePort();

// Either area event's state (bytes 0 and 2; bytes 1 and 3 are their flags) at 3: the event's
// NPC stands in for the everyday one.
inline bool AreaEventAtThree(const std::array<int8_t, 4>& events) {
  return events[0] == 3 || events[2] == 3;
}

}  // namespace vaelmoor
