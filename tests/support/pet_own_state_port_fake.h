/*
 * Holds the own pet's counters as real state, so values written through the port are returned by
 * later reads and frame-by-frame logic can run over several steps. Time doesn't advance by itself:
 * counters change only when the code or the test writes them.
 */
#pragma once

#include <array>
#include <cstdint>

#include "objects/pet_own_state_port.h"

namespace vaelmoor::test {

// The own character's pet values and counters, set by the test; counts the counter resets. Installs
// itself for its lifetime.
class PetOwnStatePortFake final : public PetOwnStatePort {
 public:
  PetOwnStatePortFake() { SetPetOwnStatePort(this); }
  ~PetOwnStatePortFake() override { SetPetOwnStatePort(nullptr); }
  PetOwnStatePortFake(const PetOwnStatePortFake&) = delete;
  PetOwnStatePortFake& operator=(const PetOwnStatePortFake&) = delete;

  int32_t SummonedPetId() override { return summoned_pet_id; }
  int32_t PackedPetBonus() override { return packed_bonus; }
  // Clears the stamina tick and all speech cooldowns but keeps summoned_stamina, the pet id and
  // the bonus.
  void ResetPetCounters() override {
    ++counter_resets;
    stamina_tick = 0;
    cooldowns.fill(0);
  }
  int32_t StaminaTick() override { return stamina_tick; }
  void SetStaminaTick(int32_t frames) override { stamina_tick = frames; }
  void SetSummonedStamina(int32_t stamina) override { summoned_stamina = stamina; }
  int32_t SpeechCooldown(int32_t topic) override {
    // Topics run from 0 to 10. The checked access throws std::out_of_range for others, including
    // negative ones, which become huge after the cast.
    return cooldowns.at(static_cast<size_t>(topic));
  }
  void SetSpeechCooldown(int32_t topic, int32_t frames) override {
    cooldowns.at(static_cast<size_t>(topic)) = frames;
  }
  bool HasRoomForItem(int32_t, int32_t) override { return bag_room; }

  int32_t summoned_pet_id = 0;
  int32_t packed_bonus = 0;
  int32_t counter_resets = 0;
  int32_t stamina_tick = 0;
  // Begins at -1, so a test can tell that no stamina was reported from a reported 0.
  int32_t summoned_stamina = -1;
  std::array<int32_t, 11> cooldowns{};
  bool bag_room = true;
};

}  // namespace vaelmoor::test
