/*
 * Holds two countdowns that the tested code can both read and write, next to a state and a counter
 * that only the test sets. Update changes none of these; it just appends its side and reason, in
 * that order, to `updates`.
 */
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "state/faction_zone_event_port.h"

namespace vaelmoor::test {

// A faction zone event held as plain values. Installs itself while it lives.
class FactionZoneEventPortFake final : public FactionZoneEventPort {
 public:
  FactionZoneEventPortFake() { SetFactionZoneEventPort(this); }
  ~FactionZoneEventPortFake() override { SetFactionZoneEventPort(nullptr); }
  FactionZoneEventPortFake(const FactionZoneEventPortFake&) = delete;
  FactionZoneEventPortFake& operator=(const FactionZoneEventPortFake&) = delete;

  int32_t State() override { return state; }
  int32_t Countdown(int32_t which) override { return countdowns[Index(which)]; }
  void SetCountdown(int32_t which, int32_t value) override { countdowns[Index(which)] = value; }
  int32_t Counter() override { return counter; }
  void Update(int32_t side, int32_t reason) override { updates.push_back({side, reason}); }

  int32_t state = 0;
  std::array<int32_t, 2> countdowns{-1, -1};
  int32_t counter = 0;
  std::vector<std::array<int32_t, 2>> updates;

 private:
  // Keeps the array access in range for any input: 1 picks the second countdown and everything
  // else the first, so 2 or -1 shares an element with 0.
  static size_t Index(int32_t which) { return which == 1 ? 1u : 0u; }
};

}  // namespace vaelmoor::test
