/*
 * Lets a test stage the event games' state for skill code by setting public fields, which the
 * overrides read at each call. No call is recorded or changes a field, so an answer stays the same
 * until the test alters it.
 */
#pragma once

#include <array>
#include <cstdint>

#include "skills/event_games_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers its fields (cards by slot 0 and 1).
class EventGamesPortFake final : public EventGamesPort {
 public:
  EventGamesPortFake() { SetEventGamesPort(this); }
  ~EventGamesPortFake() override { SetEventGamesPort(nullptr); }
  EventGamesPortFake(const EventGamesPortFake&) = delete;
  EventGamesPortFake& operator=(const EventGamesPortFake&) = delete;

  bool GambleOpen() override { return gamble_open; }
  // The check keeps the index inside the two-element array. Slot 2 or -1 answers -1, the same as a
  // slot left at its default.
  int32_t EquippedCard(int32_t slot) override { return slot == 0 || slot == 1 ? cards[slot] : -1; }
  int32_t EquippedCardExtra(int32_t slot) override {
    return slot == 0 || slot == 1 ? extras[slot] : 0;
  }

  int32_t BattleMapState() override { return battle_state; }
  // The arguments are ignored, so one flag decides for every hit.
  bool IsBattleMapFriendlyHit(uint8_t, uint8_t, uint8_t) override { return friendly; }
  bool IsFateWarActiveHere() override { return fate_war; }
  bool IsWhisperOfMonsterMap(int32_t, int32_t) override { return whisper_map; }
  // Writes the piece offset only while `has_piece`.
  void GetBoardPiecePos(int32_t* x, int32_t* y) override {
    // Without a piece the caller's variables keep what they held, so a caller that reads them
    // afterwards must have initialised them.
    if (!has_piece) return;
    *x = piece_x;
    *y = piece_y;
  }

  bool gamble_open = false;
  int32_t battle_state = 0;
  bool friendly = false;
  bool fate_war = false;
  bool whisper_map = false;
  bool has_piece = false;
  int32_t piece_x = 0;
  int32_t piece_y = 0;
  std::array<int32_t, 2> cards{-1, -1};
  std::array<int32_t, 2> extras{};
};

}  // namespace vaelmoor::test
