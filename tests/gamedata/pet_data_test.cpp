#include "gamedata/pet_data.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace vaelmoor {
namespace {

PetRecord WithSteps(const std::array<int32_t, kPetLevels>& steps) {
  PetRecord pet;
  for (int32_t i = 0; i < kPetLevels; ++i) pet.levelJ[i] = steps[static_cast<size_t>(i)];
  return pet;
}

TEST(PetStepsTest, CumulativeTotalSumsTheStepsBelowTheLevel) {
  const PetRecord pet = WithSteps({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  struct Case {
    int32_t level;
    uint32_t total;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 10}, Case{3, 30}, Case{10, 450}, Case{11, 0},
                       Case{-1, 0}}) {
    EXPECT_EQ(GetCumulativeStepTotal(pet, c.level), c.total) << c.level;
  }
}

TEST(PetStepsTest, AmountWithinStepTakesOffEveryStepTheRestHolds) {
  const PetRecord pet = WithSteps({10, 20, 30, 40, 50, 60, 70, 80, 90, 100});
  struct Case {
    uint32_t total;
    uint32_t rest;
  };
  for (const Case c : {Case{0, 0}, Case{9, 9}, Case{10, 0}, Case{29, 19}, Case{30, 0},
                       Case{449, 89}, Case{550, 0}, Case{600, 50}}) {
    EXPECT_EQ(GetAmountWithinStep(pet, c.total), c.rest) << c.total;
  }
  // A step of 0 is taken off like any other: the walk goes on to the steps after it.
  EXPECT_EQ(GetAmountWithinStep(WithSteps({10, 0, 5, 0, 0, 0, 0, 0, 0, 0}), 20), 5u);
  // A step read as a huge unsigned amount is never held: the walk stops there.
  EXPECT_EQ(GetAmountWithinStep(WithSteps({10, -1, 5, 0, 0, 0, 0, 0, 0, 0}), 20), 10u);
}

}  // namespace
}  // namespace vaelmoor
