/*
 * Offers field code an own player and pets prepared by the test, and logs in separate lists what
 * that code sets. The setters do not alter `player`, so a death state or mode that was set is not
 * reflected in later answers of OwnPlayer.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "field/field_own_player_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; no own player until `player` is set, and the pets listed
// per owner index.
class FieldOwnPlayerPortFake final : public FieldOwnPlayerPort {
 public:
  FieldOwnPlayerPortFake() { SetFieldOwnPlayerPort(this); }
  ~FieldOwnPlayerPortFake() override { SetFieldOwnPlayerPort(nullptr); }
  FieldOwnPlayerPortFake(const FieldOwnPlayerPortFake&) = delete;
  FieldOwnPlayerPortFake& operator=(const FieldOwnPlayerPortFake&) = delete;

  std::optional<FieldOwnPlayer> OwnPlayer() override { return player; }
  std::vector<FieldPetPosition> PetsOf(int32_t owner_index) override {
    // Noted before the lookup, so owners without pets show up too.
    asked_owners.push_back(owner_index);
    // Looking up with find keeps `pets` as the test made it, where operator[] would add an empty
    // entry for each unknown owner.
    const auto it = pets.find(owner_index);
    return it == pets.end() ? std::vector<FieldPetPosition>{} : it->second;
  }

  void SetDeathState(int32_t state) override { death_states.push_back(state); }
  void SetReviveCountdown(int32_t frames) override { countdowns.push_back(frames); }
  void SetMode(int32_t mode) override { modes.push_back(mode); }

  std::optional<FieldOwnPlayer> player;
  std::vector<int32_t> death_states;
  std::vector<int32_t> countdowns;
  std::vector<int32_t> modes;
  std::map<int32_t, std::vector<FieldPetPosition>> pets;
  std::vector<int32_t> asked_owners;
};

}  // namespace vaelmoor::test
