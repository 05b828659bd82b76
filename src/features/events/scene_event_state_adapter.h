#pragma once

#include "world/scene_event_state_port.h"

namespace vaelmoor {

// The event values the scene's map objects and tiles ask: the gt_ event's, the league's and the
// faction war's so far.
class SceneEventStateAdapter final : public SceneEventStatePort {
 public:
  // The mini-game HUD's two state words (its active word and its phase).
  int32_t MiniGameMode() override;
  int32_t MiniGameSide() override;
  // The stage's four event bytes of message 687 (state and phase of A, then of B).
  std::array<int8_t, 4> EventStateBytes() override;
  // The TraGr event's damage time left (its map object shows while it runs).
  int32_t TraGrEventValue() override;
  // Waits for: whatever sets the 16-bit switch value; the scene's rule only reads it.
  int32_t MapSwitchValue() override { return 0; }
  // The faction-zone event's state value.
  int32_t FactionZonePhase() override;
  int32_t FateWarState() override;
  // The league is open and the current map is a match map.
  bool PvpLeagueOnBattleMap() override;
  // The gt_ event runs and the current map is one of its maps.
  bool GtEventOnBattleMap() override;
  bool IsGtEventMap() override;
  // Waits for: the gt_ event's second value; its fields name none the name plate reads.
  int32_t GtEventSecondValue() override { return 0; }
  bool IsWhisperOfMonsterMap() override;
  void DrawWhisperOwnScoreMarker() override;
  // Waits for: the messenger message that fills the current match's team record (not named).
  int32_t MatchTeamCount() override { return 0; }
  // Waits for: the current match's team record (above).
  int32_t MatchTeamId(int32_t) override { return -1; }
  bool PvpLeagueActive() override;
  // Waits for: the league's colour swap value; the league's fields and messages hold none.
  int32_t PvpLeagueColourSwap() override { return 0; }
  // The own party's members.
  bool IsInLeagueGroup(int32_t serverId) override;
  // Waits for: whatever writes `StageEventValue`; it is only read.
  int32_t StageEventValue() override { return 0; }
  // The keyboard battle exists and the current map is its map.
  bool KbQuizMap() override;
  // The TraGr event's store cool-down; none without the event.
  float CooldownLeft() override;
  float CooldownLength() override;
};

}  // namespace vaelmoor
