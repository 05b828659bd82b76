#pragma once

// A player at (400, 300) facing right whose skill frame has the second kind 1500 at stage 2,
// with the stage's finders faked.

#include <vector>

#include "objects/player_motion_fixture.h"
#include "objects/player_skill_file.h"
#include "objects/second_effect_steps.h"
#include "support/object_finder_port_fake.h"

namespace vaelmoor::test {

class SecondEffectTest : public PlayerMotionTest {
 protected:
  using St = SecondEffectSteps;

  void SetUp() override {
    PlayerMotionTest::SetUp();
    player_.m_effectKind2 = 1500;
    player_.m_skillStage = 2;
  }
  void TearDown() override {
    GetSkillTable().Clear();
    PlayerMotionTest::TearDown();
  }
  void Fire(int32_t skill, jObject_Effect* main = nullptr) {
    player_.m_skillId = skill;
    player_.RunSecondEffect(main);
  }
  std::vector<jObject_Effect*> Shots() const { return EffectsOf(1500); }
  // The one shot made; fails the test when there is not exactly one.
  jObject_Effect& OneShot() const {
    const std::vector<jObject_Effect*> made = Shots();
    EXPECT_EQ(made.size(), 1u);
    static jObject_Effect none;
    return made.empty() ? none : *made[0];
  }
  void Clear() {
    spawner_.effects.clear();
    spawner_.requests.clear();
  }

  ObjectFinderPortFake aims_;
};

}  // namespace vaelmoor::test
