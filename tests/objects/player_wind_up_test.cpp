/*
 * Runs the player's wind-up, motion 10, to its end and checks which motion follows, what is
 * spawned and which fields are cleared or kept. The action step picks the rule; skill id, weapon,
 * effect kind, skill record and map view then refine it. The countdown m_soulHold can keep the
 * player in motion 10 over several updates. Tests that run several wind-ups on one player set the
 * step and skill again where an earlier end has cleared them.
 */
#include <gtest/gtest.h>

#include "objects/player_motion_fixture.h"
#include "objects/player_skill_file.h"

namespace vaelmoor {
namespace {

class PlayerWindUpTest : public test::PlayerMotionTest {
 protected:
  void EndWindUp() {
    AtEnd(10);
    player_.UpdateMotion10();
  }
};

TEST_F(PlayerWindUpTest, WeaponRuleChoosesTheFollowUpByTheWeaponShown) {
  struct Case {
    uint32_t weapon;
    uint8_t soulForm;
    uint32_t soulWeapon;
    int32_t motion;
  };
  // The id 7930010 just misses the range that gives motion 29, while 7930011 and 7939999 are
  // inside. In soul form the soul weapon's id decides and the normal weapon is ignored, as the
  // last two cases show.
  for (const Case& c : {Case{7930011, 0, 0, 29}, Case{7939999, 0, 0, 29}, Case{7930010, 0, 0, 13},
                        Case{18040000, 0, 0, 11}, Case{8049999, 0, 0, 11}, Case{5, 0, 0, 13},
                        Case{18040000, 1, 7930011, 29}, Case{7930011, 1, 5, 13}}) {
    player_.m_skillId = 9;
    player_.m_actionStep = 3;
    player_.m_soulHold = 0;
    player_.m_soulForm = c.soulForm;
    player_.Layer(jObject_Player::kWeaponLayer).value = c.weapon;
    player_.SoulPartLayer(jObject_Player::kSoulWeapon).value = c.soulWeapon;
    player_.SetAction(0);
    EndWindUp();
    EXPECT_EQ(player_.GetMotion(), c.motion) << c.weapon << " soul " << int{c.soulForm};
  }
  player_.m_soulForm = 0;
  player_.m_effectKind = 1300;
  // Countdown 3 spawns nothing and 5 spawns once, so a countdown that skips the value 5 leaves the
  // effect out.
  for (int32_t hold : {3, 5}) {
    player_.m_soulHold = hold;
    player_.SetAction(0);
    EndWindUp();
    EXPECT_EQ(player_.GetMotion(), 10) << "the countdown still runs";
  }
  const auto effects = EffectsOf(1300);
  ASSERT_EQ(effects.size(), 1u) << "only at countdown 5";
  EXPECT_EQ(effects[0]->GetScale(), 1.5f);
  EXPECT_EQ(effects[0]->targetId, -1);
}

TEST_F(PlayerWindUpTest, ChargeWaitsForTheCountdown) {
  player_.m_skillId = 10111;
  player_.m_actionStep = 1;
  player_.m_effectKind = 1400;
  // At 20 nothing happens, at 15 the effect appears and its kind is cleared so that it cannot
  // appear twice, and at 0 motion 11 starts with effect 1325.
  player_.m_soulHold = 20;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 10);
  EXPECT_TRUE(spawner_.requests.empty());
  player_.m_soulHold = 15;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 10);
  ASSERT_EQ(EffectsOf(1400).size(), 1u);
  EXPECT_EQ(EffectsOf(1400)[0]->GetDirection(), 1);
  EXPECT_EQ(player_.m_effectKind, 0);
  player_.m_soulHold = 0;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 11);
  EXPECT_EQ(EffectsOf(1325).size(), 1u);
}

TEST_F(PlayerWindUpTest, RunRuleNeedsARecordAndALevelBelow40) {
  test::LoadSkill(31105, 4);
  player_.m_skillId = 31105;
  player_.m_actionStep = 15;
  player_.m_effectKind = 1500;
  // Level 40 is already too high; the rule ends the action, so skill, step and kind are set again
  // before the second try.
  player_.m_skillLevel = 40;
  player_.moveSpeed = 1.0f;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 10) << "the action ends without moving";
  EXPECT_EQ(player_.m_skillId, 0);
  EXPECT_EQ(player_.m_actionStep, 0);
  EXPECT_EQ(player_.moveSpeed, 1.0f);
  EXPECT_TRUE(spawner_.requests.empty());

  player_.m_skillId = 31105;
  player_.m_actionStep = 15;
  player_.m_effectKind = 1500;
  player_.m_skillLevel = 5;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 2);
  // At level 5 the record's row 3 gives 3005, and the 2 is added to that, not to the old speed of
  // 1.0.
  EXPECT_FLOAT_EQ(player_.moveSpeed, 3005.0f + 2.0f);
  EXPECT_FLOAT_EQ(player_.m_motionParamA, 2005.0f * 50.0f);
  const auto made = Made(Call::kSkill);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].kind, 1500);
  EXPECT_EQ(made[0].value, 1);

  player_.m_skillId = 31999;  // no record
  player_.m_actionStep = 15;
  player_.SetAction(0);
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 10);
  EXPECT_EQ(player_.m_actionStep, 0);
}

TEST_F(PlayerWindUpTest, FollowUpMotionsAndHoldsByStep) {
  struct Case {
    int32_t step, skill, effectKind;
    uint8_t riding;
    int32_t motion, heldFrame, hold;
  };
  // A heldFrame of -1 means that no hold value is checked. Step 6 shows that the effect kind sets
  // the length, 40 for 2509 and 20 for 1238, and step 21 that the skill sets both frame and
  // length.
  for (const Case& c : {Case{0, 500, 0, 0, 13, -1, 0}, Case{17, 500, 0, 0, 13, -1, 0},
                        Case{28, 500, 0, 0, 13, -1, 0}, Case{37, 500, 0, 1, 10, -1, 0},
                        Case{39, 500, 0, 0, 13, -1, 0}, Case{1, 500, 1251, 0, 11, 4, 14},
                        Case{6, 500, 2509, 0, 22, 2, 40}, Case{6, 500, 1238, 0, 22, 2, 20},
                        Case{21, 32504, 0, 0, 29, 2, 20}, Case{21, 31504, 0, 0, 29, 0, 12},
                        Case{22, 32502, 0, 0, 31, 1, 20}, Case{7, 31110, 0, 0, 23, 4, 5},
                        Case{11, 33304, 0, 0, 11, -1, 0}, Case{11, 500, 0, 0, 27, -1, 0},
                        Case{20, 500, 0, 0, 30, -1, 0}, Case{42, 500, 0, 0, 12, -1, 0}}) {
    player_.m_actionStep = c.step;
    player_.m_skillId = c.skill;
    player_.m_effectKind = static_cast<int16_t>(c.effectKind);
    player_.m_riding = c.riding;
    player_.SetAction(0);
    EndWindUp();
    EXPECT_EQ(player_.GetMotion(), c.motion) << "step " << c.step;
    if (c.heldFrame >= 0) {
      EXPECT_EQ(player_.m_frameValues[static_cast<size_t>(c.heldFrame)], c.hold) << c.step;
    }
  }
}

TEST_F(PlayerWindUpTest, StepSeventeenSlidesFromTheFirstFrameAndFishingHoldsTheEnd) {
  player_.m_actionStep = 17;
  // The slide starts on the first frame's last tick: a tick value of 2 does nothing, 1 starts
  // motion 11.
  Show(10, 0, 2);
  player_.UpdateMotion10();
  EXPECT_EQ(player_.GetMotion(), 10);
  Show(10, 0, 1);
  player_.UpdateMotion10();
  EXPECT_EQ(player_.GetMotion(), 11);
  EXPECT_EQ(player_.m_sliding, 1);
  EXPECT_EQ(player_.m_slideSpeed, 5.0f);

  player_.m_actionStep = 3;
  player_.m_fishingState = 1;
  player_.SetAction(0);
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 10);
  player_.m_fishingState = 0;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 13);
}

TEST_F(PlayerWindUpTest, DashStepsNeedAMapView) {
  player_.m_actionStep = 5;
  // The first target id serves as the dash distance here, so x goes from 400 to 480.
  player_.m_targetIds[0] = 80;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 13);
  EXPECT_DOUBLE_EQ(player_.GetX(), 480.0);
  EXPECT_EQ(map_.dash_distances, std::vector<int32_t>{80});
  EXPECT_EQ(particles_.emissions.size(), 1u) << "the dust";

  map_.has_map_view = false;
  player_.m_actionStep = 18;
  player_.m_skillId = 500;
  player_.SetAction(0);
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 10) << "without a map the motion stays";
  // Skill 33507 moves on to motion 11 even with no map view.
  player_.m_skillId = 33507;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 11);
  EXPECT_EQ(player_.m_effectKind, 1879);
}

TEST_F(PlayerWindUpTest, LaunchOfSkill13108TargetsFromTheFourthSlot) {
  test::LoadSkill(13108, 4);
  player_.m_skillId = 13108;
  player_.m_actionStep = 13;
  player_.m_targetKind = 4;
  // Slot 3 supplies the target, 10044 less 10000, and slot 4 the float of 9; the target kind stays
  // 4.
  player_.m_targetIds = {1, 2, 3, 10044, 9, -1};
  player_.m_afterimage = 1;
  player_.m_effectKind = 1200;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 25);
  EXPECT_EQ(player_.speed, 30.0f) << "the cap";
  EXPECT_EQ(player_.m_airState, 1);
  EXPECT_EQ(player_.m_afterimage, 0);
  EXPECT_EQ(player_.m_effectKind, 0);
  const auto effects = EffectsOf(1573);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0]->targetKind, 4);
  EXPECT_EQ(effects[0]->targetId, 44);
  EXPECT_EQ(F::SkillParamF(*effects[0]), 9.0f);
}

TEST_F(PlayerWindUpTest, MissingRecordOfSkill33105SpawnsNothingButStillFalls) {
  player_.m_skillId = 33105;
  player_.m_actionStep = 23;
  player_.m_effectKind = 1450;
  EndWindUp();
  EXPECT_EQ(player_.GetMotion(), 4);
  EXPECT_TRUE(spawner_.requests.empty());

  test::LoadSkill(33105, 4, 1000, 0, 0.0);
  // Step, skill and effect kind are not set again: the first run without a record must have left
  // them in place.
  player_.SetAction(0);
  EndWindUp();
  const auto effects = EffectsOf(1450);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(F::ParamA(*effects[0]), 2000 * 50);
  EXPECT_EQ(effects[0]->moveSpeed, 20.0f);
  EXPECT_DOUBLE_EQ(effects[0]->GetY(), 270.0);
}

}  // namespace
}  // namespace vaelmoor
