/*
 * Gives object code a map and event state made of independent public fields, each read afresh when
 * its question is asked. Nothing links the fields, so a test can set up any combination, even one
 * such as a held key lock without the quiz map. No call is recorded, and the overrides change
 * nothing.
 */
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
  // Both arguments are ignored: the flag answers for any map asked about.
  bool IsWhisperOfMonsterBattleMap(int32_t, int32_t) override { return whisper_battle; }
  bool IsGtEventMap() override { return gt_event; }
  int32_t MonsterBattleCounter() override { return battle_counter; }
  bool IsMinigameArmed() override { return minigame_armed; }
  bool OxQuizHoldsKeys() override { return ox_quiz_lock; }
  int32_t TraGrEventScore() override { return tra_gr_score; }
  bool TraGrEventGuard() override { return tra_gr_guard; }
  int32_t FateWarState() override { return fate_war; }
  int32_t ChaosWarState() override { return chaos_war; }
  int32_t ChaosServerWarState() override { return chaos_server_war; }
  bool PvpLeagueMatchEnabled() override { return pvp_league; }
  bool GtEventEnabled() override { return gt_enabled; }
  int32_t GtEventState() override { return gt_state; }
  uint32_t GtEventElapsed() override { return gt_elapsed; }
  // Compares instead of returning a flag, so one kind at a time can run: with chaos_war_kind 2,
  // kind 2 answers true and kind 1 false.
  bool ChaosWarRunsHere(int32_t kind) override { return kind == chaos_war_kind; }
  bool EventRoundAllowsFights() override { return event_round; }

  bool ox_quiz = false;
  bool whisper_battle = false;
  bool gt_event = false;
  int32_t battle_counter = 0;
  bool minigame_armed = false;
  bool ox_quiz_lock = false;
  int32_t tra_gr_score = 0;
  bool tra_gr_guard = false;
  int32_t fate_war = 0;
  int32_t chaos_war = 0;
  int32_t chaos_server_war = 0;
  bool pvp_league = false;
  bool gt_enabled = false;
  int32_t gt_state = 0;
  uint32_t gt_elapsed = 0;
  // The default already matches kind 0. For no war at all, set a value the tested code does not
  // ask about.
  int32_t chaos_war_kind = 0;
  bool event_round = false;
};

}  // namespace vaelmoor::test
