/*
 * Supplies the state of mini games, events and matches to scene code from public fields, so a test
 * can put the scene in one event without running it. Related fields are independent: setting
 * leagueActive changes neither pvpLeague nor leagueGroup, and a test sets each one its scene
 * reads. The one call that asks for drawing is counted instead of drawn.
 */
#pragma once

// A recording SceneEventStatePort for tests: installed while it lives.

#include <array>
#include <cstdint>
#include <vector>

#include "world/scene_event_state_port.h"

namespace vaelmoor::test {

class SceneEventStatePortFake : public SceneEventStatePort {
 public:
  SceneEventStatePortFake() { SetSceneEventStatePort(this); }
  ~SceneEventStatePortFake() override { SetSceneEventStatePort(nullptr); }
  SceneEventStatePortFake(const SceneEventStatePortFake&) = delete;
  SceneEventStatePortFake& operator=(const SceneEventStatePortFake&) = delete;

  int32_t MiniGameMode() override { return mode; }
  int32_t MiniGameSide() override { return side; }
  std::array<int8_t, 4> EventStateBytes() override { return events; }
  int32_t TraGrEventValue() override { return traGr; }
  int32_t MapSwitchValue() override { return mapSwitch; }
  int32_t FactionZonePhase() override { return factionPhase; }
  int32_t FateWarState() override { return fateWar; }
  bool PvpLeagueOnBattleMap() override { return pvpLeague; }
  bool GtEventOnBattleMap() override { return gtEvent; }
  bool IsGtEventMap() override { return gtEventMap; }
  int32_t GtEventSecondValue() override { return gtSecond; }
  bool IsWhisperOfMonsterMap() override { return whisperMap; }
  // Each call adds one, so a test can tell a marker drawn twice from one drawn once.
  void DrawWhisperOwnScoreMarker() override { ++scoreMarkers; }
  int32_t MatchTeamCount() override { return teamCount; }
  bool PvpLeagueActive() override { return leagueActive; }
  int32_t PvpLeagueColourSwap() override { return leagueSwap; }
  bool IsInLeagueGroup(int32_t serverId) override {
    for (int32_t id : leagueGroup)
      if (id == serverId) return true;
    return false;
  }
  int32_t StageEventValue() override { return stageEvent; }
  bool KbQuizMap() override { return kb_quiz_map; }
  float CooldownLeft() override { return cooldown_left; }
  float CooldownLength() override { return cooldown_length; }
  // Teams are numbered from 1: team 1 gives team1, team 2 gives team2, and 0 or 3 gives -1.
  // teamCount isn't consulted, so MatchTeamId(1) returns team1 even while MatchTeamCount returns
  // 0.
  int32_t MatchTeamId(int32_t team) override { return team == 1 ? team1 : team == 2 ? team2 : -1; }

  // The answers; they start as the null port's.
  int32_t mode = 0;
  int32_t side = -1;
  // The braces zero all four bytes; without them the array would start with indeterminate values.
  std::array<int8_t, 4> events{};
  int32_t traGr = 0;
  int32_t mapSwitch = 0;
  int32_t factionPhase = 0;
  int32_t fateWar = 0;
  bool pvpLeague = false;
  bool gtEvent = false;
  bool gtEventMap = false;
  int32_t gtSecond = 0;
  bool whisperMap = false;
  int scoreMarkers = 0;
  int32_t teamCount = 0;
  int32_t team1 = -1;
  int32_t team2 = -1;
  bool leagueActive = false;
  int32_t leagueSwap = 0;
  std::vector<int32_t> leagueGroup;
  int32_t stageEvent = 0;
  bool kb_quiz_map = false;
  float cooldown_left = 0.0f;
  // Independent of cooldown_left and zero at first; set both before testing code that divides one
  // by the other.
  float cooldown_length = 0.0f;
};

}  // namespace vaelmoor::test
