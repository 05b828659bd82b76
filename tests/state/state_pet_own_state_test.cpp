/*
 * Checks the port through which the pets read and write the own character's summoned-pet record.
 * Values set on one side are read back on the other, so a port that kept its own copies would
 * fail. The second test makes the same kind of calls with no state installed and expects zeros.
 */
#include "state/state_pet_own_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "objects/pet_own_state_port.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "state/state_wiring.h"

namespace vaelmoor {
namespace {

class StatePetOwnStateTest : public ::testing::Test {
 protected:
  void SetUp() override { InstallState(); }
  // A test's state is a local of its body and already destroyed here, so the global pointer must
  // be cleared before the next test reads it.
  void TearDown() override {
    SetPetOwnStatePort(nullptr);
    g_pMyInfoState = nullptr;
  }
};

TEST_F(StatePetOwnStateTest, ThePetsReadAndKeepTheSummonedPetValuesOfTheOneState) {
  auto state = std::make_unique<MyInfoState>();
  g_pMyInfoState = state.get();
  state->Pets().pet1State.summonedItemId = 5100042;
  // One high and one low bit, 8388609 together, so a port that cut the word to 16 bits would
  // return 1.
  state->Pets().pet1State.packedPetBonus = (1 << 23) | 1;
  PetOwnStatePort& pets = GetPetOwnStatePort();
  EXPECT_EQ(pets.SummonedPetId(), 5100042);
  EXPECT_EQ(pets.PackedPetBonus(), (1 << 23) | 1);

  pets.SetStaminaTick(37);
  pets.SetSummonedStamina(88);
  pets.SetSpeechCooldown(0, 900);
  pets.SetSpeechCooldown(10, 450);
  EXPECT_EQ(state->Pets().pet1State.StaminaTick, 37);
  EXPECT_EQ(pets.StaminaTick(), 37);
  EXPECT_EQ(state->Pets().pet1State.summonedStamina, 88);
  EXPECT_EQ(state->Pets().pet1State.SpeechCooldowns[0], 900);
  EXPECT_EQ(pets.SpeechCooldown(10), 450);

  // Topics outside 0..10 read 0 and keep nothing.
  pets.SetSpeechCooldown(11, 5);
  pets.SetSpeechCooldown(-1, 5);
  EXPECT_EQ(pets.SpeechCooldown(11), 0);
  EXPECT_EQ(pets.SpeechCooldown(-1), 0);

  // Written straight into the record, so the reset has a nonzero second tick to clear.
  state->Pets().pet1State.staminaTickB = 12;
  pets.ResetPetCounters();
  EXPECT_EQ(pets.StaminaTick(), 0);
  EXPECT_EQ(state->Pets().pet1State.staminaTickB, 0);
  EXPECT_EQ(pets.SpeechCooldown(0), 0);
  EXPECT_EQ(pets.SpeechCooldown(10), 0);
  // The stamina copy and the pet's id are the summon's, not counters.
  EXPECT_EQ(state->Pets().pet1State.summonedStamina, 88);
  EXPECT_EQ(pets.SummonedPetId(), 5100042);
}

TEST_F(StatePetOwnStateTest, WithoutAStateThePetsSeeNoPetAndKeepNothing) {
  PetOwnStatePort& pets = GetPetOwnStatePort();
  pets.SetStaminaTick(3);
  pets.SetSpeechCooldown(2, 9);
  pets.ResetPetCounters();
  EXPECT_EQ(pets.SummonedPetId(), 0);
  EXPECT_EQ(pets.StaminaTick(), 0);
  EXPECT_EQ(pets.SpeechCooldown(2), 0);
}

}  // namespace
}  // namespace vaelmoor
