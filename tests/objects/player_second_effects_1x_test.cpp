/*
 * Checks the second effects of skills that fire several shots: volleys from one point, told apart
 * by ParamC, and stacks at one x with different heights. Fire runs one skill, Shots returns what
 * was made and Clear empties the records between cases. Along the way the tests check how a target
 * is passed on from shot to shot and that a refused spawn does not stop the rest.
 */
#include <gtest/gtest.h>

#include "objects/second_effect_fixture.h"

namespace vaelmoor {
namespace {

class SecondEffects1xTest : public test::SecondEffectTest {};

TEST_F(SecondEffects1xTest, VolleyCountsAndSpacing) {
  // A record is loaded for 13210 alone. Its shots take row 3 at level 2, which reads 3002, while
  // the skills without a record fall back to 20.
  test::LoadSkill(13210, 5);
  player_.m_skillLevel = 2;
  player_.SetDirection(-1);
  struct Case {
    int32_t skill;
    size_t shots;
    float speed;
  };
  for (const Case& c : {Case{13210, 4, 3002.0f}, Case{14110, 4, 20.0f}, Case{10212, 3, 20.0f},
                        Case{1003, 3, 20.0f}, Case{11112, 3, 20.0f}}) {
    Clear();
    Fire(c.skill);
    const auto shots = Shots();
    ASSERT_EQ(shots.size(), c.shots) << c.skill;
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_DOUBLE_EQ(shots[i]->GetX(), 300.0);
      EXPECT_DOUBLE_EQ(shots[i]->GetY(), 265.0);
      EXPECT_EQ(shots[i]->GetDirection(), -1);
      // All shots of a volley start at the same place, and ParamC grows by 5 a shot: 0, 5, 10, 15.
      EXPECT_EQ(F::ParamC(*shots[i]), static_cast<int32_t>(5 * i));
      EXPECT_EQ(shots[i]->moveSpeed, c.speed) << "row 3 only with a record";
    }
  }
}

// The first shot takes the target and sets the player's target kind to 0, so the order matters:
// the later shots find no target and simply follow the caster's facing, -1.
TEST_F(SecondEffects1xTest, VolleyWithKindThreeUsesTheTargetUp) {
  player_.m_targetKind = 3;
  player_.m_targetIds[0] = 6;
  player_.SetDirection(-1);
  Fire(10212);
  const auto shots = Shots();
  ASSERT_EQ(shots.size(), 3u);
  EXPECT_EQ(shots[0]->targetKind, 3);
  EXPECT_EQ(shots[0]->GetDirection(), 1) << "no aim";
  EXPECT_EQ(player_.m_targetKind, 0);
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(shots[i]->targetKind, 0);
    EXPECT_EQ(shots[i]->GetDirection(), -1);
  }
}

// The spawn and the aim use different ids. The spawn gets 10005 - 10000 = 5, but the lookup asks
// for the whole 10005 and finds nobody. Four shots with two questions each make the 8 entries.
TEST_F(SecondEffects1xTest, VolleyAtKindFourMapsTheSpawnAndAimsByTheWholeId) {
  player_.m_targetKind = 4;
  player_.m_targetIds[0] = 10005;
  Fire(13210);
  ASSERT_EQ(Shots().size(), 4u);
  ASSERT_EQ(aims_.asked.size(), 8u) << "each shot asks for a monster, then a player";
  EXPECT_EQ(aims_.asked[0].id, 10005);
  for (jObject_Effect* e : Shots()) {
    EXPECT_EQ(e->targetId, 5) << "spawned towards monster 5";
    EXPECT_EQ(e->targetKind, 0) << "neither found: the target is dropped";
    EXPECT_EQ(e->GetDirection(), 1);
  }
}

TEST_F(SecondEffects1xTest, StackedShotsAtOneX) {
  struct Case {
    int32_t skill;
    std::vector<double> ys;
  };
  for (const Case& c : {Case{13502, {260, 270, 265}}, Case{10503, {265, 270}}, Case{10507, {265}},
                        Case{11507, {265}}}) {
    Clear();
    // The second half of each pass leaves 2500 here, so the kind has to be set again.
    player_.m_effectKind2 = 1500;
    Fire(c.skill);
    const auto shots = Shots();
    ASSERT_EQ(shots.size(), c.ys.size()) << c.skill;
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_DOUBLE_EQ(shots[i]->GetX(), 440.0);
      EXPECT_DOUBLE_EQ(shots[i]->GetY(), c.ys[i]);
      EXPECT_EQ(shots[i]->targetKind, 0);
    }
    Clear();
    player_.m_effectKind2 = 2500;  // outside the skill-effect spawner's kinds
    Fire(c.skill);
    EXPECT_TRUE(spawner_.effects.empty());
    // The requests are counted even when refused. Skill 13502 therefore shows three requests and
    // no effect, which proves that one failure does not end the loop.
    EXPECT_EQ(spawner_.requests.size(), c.ys.size()) << "each is tried";
  }
}

}  // namespace
}  // namespace vaelmoor
