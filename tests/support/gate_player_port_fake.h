/*
 * Answers player look-ups from an optional and a map keyed by index; with neither filled in, there
 * is no local player and no other player.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "gamedata/gate_player_port.h"
#include "gamedata/item_gates.h"

namespace vaelmoor::test {

// The scene's players as set by the test; installs itself while it lives.
class GatePlayerPortFake : public GatePlayerPort {
 public:
  GatePlayerPortFake() { SetGatePlayerPort(this); }
  ~GatePlayerPortFake() override { SetGatePlayerPort(nullptr); }
  GatePlayerPortFake(const GatePlayerPortFake&) = delete;
  GatePlayerPortFake& operator=(const GatePlayerPortFake&) = delete;

  std::optional<GatePlayerState> LocalPlayer() override { return player; }
  // Counts misses too: with only index 7 in others, asking for 7 and then 8 leaves the count at 2.
  // find is used because operator[] would insert the missing player.
  std::optional<GateOtherPlayer> OtherPlayer(int32_t index) override {
    ++other_player_reads;
    const auto it = others.find(index);
    if (it == others.end()) return std::nullopt;
    return it->second;
  }

  std::optional<GatePlayerState> player;
  std::map<int32_t, GateOtherPlayer> others;
  int other_player_reads = 0;
};

}  // namespace vaelmoor::test
