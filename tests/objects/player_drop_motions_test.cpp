/*
 * Drives a player's motion handlers one tick at a time and checks the next motion, the effects
 * asked for and the state left behind. A test picks a motion with SetAction, sets the skill, air
 * and step fields by hand, then calls the matching UpdateMotion handler directly. Effects and
 * particles land in recording fakes that keep gathering until a test clears them. The take-off
 * goes from motion 5 to 6, the drop from 25 through the landing in 26 to the stop stance 9, and
 * the leap from 27 to 28.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "objects/player_skill_file.h"
#include "objects/skill_effect_fields.h"
#include "support/event_map_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/skill_effect_spawn_port_fake.h"

namespace vaelmoor {
namespace {

using Call = test::SkillEffectSpawnPortFake::Call;

// Thirty-two motions of two frames with delay 7; the player stands at (400, 300) facing right.
class PlayerDropMotionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<test::MotionSpec> specs(32, {u"m", {test::Frame(7), test::Frame(7)}});
    motions_ = test::MakeMotionSet(specs);
    // The player gets a bare pointer while motions_ keeps ownership, so the set must live as long
    // as the player uses it.
    player_.motionSet = motions_.get();
    player_.serverId = 12;
    player_.SetPos(400.0, 300.0);
  }
  void TearDown() override { ResetObjectsState(); }
  // Puts motion m at its finish: last frame, no delay left. SetAction has to come first, because
  // GoToLastFrame works on whichever motion is current.
  void AtEnd(int32_t m) {
    player_.SetAction(m);
    player_.GoToLastFrame();
    player_.SetDelay(0);
  }

  std::unique_ptr<jMotionSet> motions_;
  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pool_;
  test::ObjectStagePortFake stage_;
  test::EventMapPortFake events_;
  test::ParticleEmitPortFake particles_;
  // Here requests logs the asks, even one that produces nothing, while effects holds what was
  // really made. DropLandingSpawnsItsEffectOnce rests on that difference.
  test::SkillEffectSpawnPortFake spawner_;
  jObject_Player player_;
};

TEST_F(PlayerDropMotionsTest, TakeOffParticlesOnlyAtTheEndAndNotWhereBarred) {
  struct Case {
    uint8_t style, variant;
    size_t count;
    int32_t kind;
  };
  // Style and variant together choose the burst: style 0 gives 2 particles of kind 1009 with
  // variant 0, but 24 of kind 1032 with variant 2, the same as style 2. Style 16 emits none, so
  // its kind is not compared.
  for (const Case& c :
       {Case{0, 0, 2, 1009}, Case{0, 2, 24, 1032}, Case{2, 0, 24, 1032}, Case{3, 0, 18, 1037},
        Case{4, 0, 4, 1039}, Case{6, 0, 40, 1052}, Case{9, 0, 2, 1064}, Case{16, 0, 0, 0}}) {
    particles_.emissions.clear();
    player_.m_jumpEffectStyle = c.style;
    player_.m_jumpDustVariant = c.variant;
    player_.SetAction(5);
    player_.UpdateMotion5();
    EXPECT_TRUE(particles_.emissions.empty()) << "not before the end";
    AtEnd(5);
    player_.UpdateMotion5();
    EXPECT_EQ(player_.GetMotion(), 6);
    ASSERT_EQ(particles_.emissions.size(), c.count) << "style " << int{c.style};
    if (c.count > 0) {
      EXPECT_EQ(particles_.emissions[0].kind, c.kind);
    }
  }
  player_.m_jumpEffectStyle = 0;
  player_.m_jumpDustVariant = 0;
  // Exactly one bar is on in each pass. Style 0 with variant 0 would otherwise emit two particles,
  // so the empty list comes from the bar alone, and the motion still moves on to 6.
  for (int barred = 0; barred < 3; ++barred) {
    particles_.emissions.clear();
    player_.m_untargetable = barred == 0 ? 1 : 0;
    events_.ox_quiz = barred == 1;
    events_.whisper_battle = barred == 2;
    AtEnd(5);
    player_.UpdateMotion5();
    EXPECT_EQ(player_.GetMotion(), 6);
    EXPECT_TRUE(particles_.emissions.empty()) << barred;
  }
}

TEST_F(PlayerDropMotionsTest, RisingTrailOnlyWhileFast) {
  player_.m_jumpEffectStyle = 1;
  player_.SetAction(6);
  // Upward speed is negative, so -16 is faster than -15. At -15 there is no trail yet; at -16 a
  // tick emits two particles.
  player_.speed = -15.0f;
  player_.UpdateMotion6();
  EXPECT_TRUE(particles_.emissions.empty());
  player_.speed = -16.0f;
  player_.UpdateMotion6();
  ASSERT_EQ(particles_.emissions.size(), 2u);
  EXPECT_EQ(particles_.emissions[0].kind, 1031);
  particles_.emissions.clear();
  player_.m_jumpEffectStyle = 3;  // no trail
  player_.UpdateMotion6();
  EXPECT_TRUE(particles_.emissions.empty());
}

TEST_F(PlayerDropMotionsTest, StandingAfterATurnAttachesTheTurnEffect) {
  player_.SetAction(0);
  player_.m_turnEffectPending = 1;
  player_.UpdateMotion0();
  ASSERT_EQ(spawner_.Of(Call::kHeldB).size(), 1u);
  EXPECT_EQ(spawner_.Of(Call::kHeldB)[0].kind, 2916);
  ASSERT_NE(player_.m_attachedEffectB, nullptr);
  EXPECT_EQ(player_.m_stanceKind, 39);
}

TEST_F(PlayerDropMotionsTest, DropLandsThenEndsWithTheMoveMotion) {
  player_.SetAction(25);
  player_.m_skillId = 33209;
  player_.m_effectKind = 1400;
  player_.m_airState = 1;
  player_.UpdateMotion25();
  ASSERT_EQ(spawner_.Of(Call::kHit).size(), 1u) << "a fading hit every tick in the air";
  EXPECT_EQ(spawner_.Of(Call::kHit)[0].kind, 2757);
  EXPECT_EQ(spawner_.effects[0]->alphaStep, -10.0f);
  EXPECT_EQ(player_.GetMotion(), 25);

  // The motion is over but m_airState is still 1, so motion 25 restarts at frame 0 instead of
  // passing to 26. Clearing m_airState below lets the next tick land.
  AtEnd(25);
  player_.UpdateMotion25();
  EXPECT_EQ(player_.GetMotion(), 25);
  EXPECT_EQ(player_.GetFrame(), 0) << "still in the air: the drop plays again";

  player_.m_airState = 0;
  player_.UpdateMotion25();
  EXPECT_EQ(player_.GetMotion(), 26);
  const auto made = spawner_.Of(Call::kSkill);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].kind, 1400);
  // The landing uses the kind up, so motion 26 has nothing left to spawn a second time.
  EXPECT_EQ(player_.m_effectKind, 0);

  // Switched off by hand to show that the end of motion 26 turns gravity on again.
  player_.m_gravityOn = 0;
  AtEnd(26);
  player_.UpdateMotion26();
  EXPECT_EQ(player_.m_skillId, 0);
  EXPECT_EQ(player_.GetMotion(), 9) << "no speed: the stop stance";
  EXPECT_EQ(player_.m_gravityOn, 1);
}

TEST_F(PlayerDropMotionsTest, HeldDropSkillsLetGoOnLanding) {
  player_.SetAction(25);
  player_.m_skillId = 53505;
  player_.m_skillLevel = 4;
  player_.m_targetKind = 4;
  // Slot 3 holds the target's id. For target kind 4 the effect receives it less 10000, so 10031
  // becomes 31.
  player_.m_targetIds[3] = 10031;
  player_.m_hitCount = 3;
  player_.m_airState = 0;
  player_.UpdateMotion25();
  ASSERT_EQ(spawner_.Of(Call::kSkill).size(), 1u);
  EXPECT_EQ(spawner_.Of(Call::kSkill)[0].kind, 1887);
  const jObject_Effect& e = *spawner_.effects[0];
  EXPECT_EQ(e.targetKind, 4);
  EXPECT_EQ(e.targetId, 31);
  EXPECT_EQ(e.skillId, 53505);
  EXPECT_EQ(player_.m_skillId, 0);
  EXPECT_EQ(player_.m_skillLevel, 1);
  EXPECT_EQ(player_.GetMotion(), 26);
  EXPECT_EQ(player_.speed, 0.0f);
}

// With its skill record the landing effect of 53505 takes row 4's value at the skill level and
// the record's effect byte.
TEST_F(PlayerDropMotionsTest, TheHeldDropsLandingEffectTakesItsSkillRecord) {
  // TearDown resets only the objects state, so the test clears the skill records itself, before
  // and after.
  ResetGameDataState();
  test::LoadSkill(53505, 5, 1000.0, 0, 1.0, 9);
  player_.SetAction(25);
  player_.m_skillId = 53505;
  player_.m_skillLevel = 4;
  player_.m_airState = 0;
  player_.UpdateMotion25();
  ASSERT_EQ(spawner_.effects.size(), 1u);
  jObject_Effect& e = *spawner_.effects[0];
  // Row 4 at 1000 a row plus level 4: 4 x 1000 + 4 = 4004.
  EXPECT_FLOAT_EQ(SkillEffectFields::SkillParamF(e), 4004.0f);
  EXPECT_EQ(SkillEffectFields::SkillRecordByte(e), 9);
  ResetGameDataState();
}

TEST_F(PlayerDropMotionsTest, DropLandingSpawnsItsEffectOnce) {
  player_.SetAction(26);
  player_.m_skillId = 32601;
  player_.m_effectKind = 1500;
  player_.UpdateMotion26();
  player_.UpdateMotion26();
  ASSERT_EQ(spawner_.Of(Call::kSkill).size(), 2u) << "the second ask is for kind 0";
  EXPECT_EQ(spawner_.Of(Call::kSkill)[1].kind, 0);
  ASSERT_EQ(spawner_.effects.size(), 1u);
  // The effect stands 60 pixels ahead of the player: 400 + 60, facing right.
  EXPECT_EQ(spawner_.effects[0]->x, 460.0);
}

TEST_F(PlayerDropMotionsTest, LeapStartSlidesThenLeapsBySkill) {
  player_.SetAction(27);
  player_.m_actionStep = 17;
  player_.SetDelay(3);
  player_.UpdateMotion27();
  EXPECT_EQ(player_.speed, -13.0f);
  EXPECT_EQ(player_.m_sliding, 1);
  EXPECT_FLOAT_EQ(player_.moveSpeed, 8.5f);
  player_.GoToLastFrame();
  player_.SetDelay(0);
  player_.UpdateMotion27();
  EXPECT_EQ(player_.GetMotion(), 27) << "a running slide holds the motion at its end";

  struct Case {
    int32_t skill;
    int32_t step;
    float speed;
    uint8_t sliding;
    size_t spawns;
  };
  // Skill and step decide the leap: 33208 leaves at -16 with two spawns, 31106 at -13 with none.
  // For 12345 the step counts: 10 gives -13 without a slide, 16 gives -16 with one.
  for (const Case& c :
       {Case{32201, 0, -13.0f, 1, 1}, Case{31106, 0, -13.0f, 0, 0}, Case{33208, 0, -16.0f, 1, 2},
        Case{12345, 10, -13.0f, 0, 0}, Case{12345, 16, -16.0f, 1, 0}}) {
    spawner_.requests.clear();
    // Without this a slide left over from the previous case would hold motion 27 at its end.
    player_.m_sliding = 0;
    player_.m_skillId = c.skill;
    player_.m_actionStep = c.step;
    player_.SetSpeed(0.0f);
    AtEnd(27);
    player_.UpdateMotion27();
    EXPECT_EQ(player_.GetMotion(), 28) << c.skill;
    EXPECT_EQ(player_.speed, c.speed) << c.skill;
    EXPECT_EQ(player_.m_sliding, c.sliding) << c.skill;
    EXPECT_EQ(spawner_.Of(Call::kSkill).size(), c.spawns) << c.skill;
  }
  // The loop clears requests but not effects, and the last two cases spawn nothing, so back() is
  // still the second effect of skill 33208.
  const jObject_Effect& fade = *spawner_.effects.back();
  EXPECT_EQ(fade.typeId, 1764);
  EXPECT_EQ(fade.alphaStep, -10.0f);
}

}  // namespace
}  // namespace vaelmoor
