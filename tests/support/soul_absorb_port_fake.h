/*
 * Stands in for the player and soul slot behind the absorb code: a test sets the answer fields,
 * runs the code, then reads the last amount and kind written.
 */
#pragma once

#include <cstdint>
#include <map>

#include "state/soul_absorb_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; keeps the absorb values it is given, answers its fields.
class SoulAbsorbPortFake final : public SoulAbsorbPort {
 public:
  SoulAbsorbPortFake() { SetSoulAbsorbPort(this); }
  ~SoulAbsorbPortFake() override { SetSoulAbsorbPort(nullptr); }
  SoulAbsorbPortFake(const SoulAbsorbPortFake&) = delete;
  SoulAbsorbPortFake& operator=(const SoulAbsorbPortFake&) = delete;

  bool PlayerExists() override { return exists; }
  void SetPlayerAbsorb(int32_t a, int32_t k) override {
    amount = a;
    kind = k;
  }
  bool CurrentSoulSlotKind(int32_t& k) override {
    // The slot kind is written even when has_slot makes the answer false.
    k = slot_kind;
    return has_slot;
  }
  bool SoulOption() override { return option; }
  int32_t ThemeSoulValue(int32_t theme) override {
    // find leaves the map unchanged, where operator[] would insert; a theme without an entry
    // answers 0.
    const auto it = theme_values.find(theme);
    return it != theme_values.end() ? it->second : 0;
  }

  bool exists = true;
  bool has_slot = true;
  int32_t slot_kind = 0;
  bool option = false;
  std::map<int32_t, int32_t> theme_values;
  // With a nonzero start, a write of 0 can be told from no write.
  int32_t amount = 12345;
  int32_t kind = 12345;
};

}  // namespace vaelmoor::test
