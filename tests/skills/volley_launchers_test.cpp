/*
 * Checks launcher effects that fire bolts at fixed moments of their animation: kind 1235 fires
 * 1234, 1240 fires 1239, 1252 fires 1253 and 1251 fires 1250. Launcher places one on a given frame
 * with a given number of ticks left, a single Update lets it fire or not, and Made collects the
 * resulting bolts. Their positions, speed and target come from the caster, who may be the local
 * player, another player found by server id, or a shadow. Frames here have five ticks, so 5 left
 * is the first tick and 4 the second.
 */
#include "skills/volley_launchers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "objects/player_object.h"
#include "objects/player_shadow_object.h"
#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"
#include "stage/my_stage_combat.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

struct Point {
  double x, y;
};

class VolleyLaunchersTest : public EffectKindTest {
 protected:
  void SetUp() override {
    EffectKindTest::SetUp();
    // The bolt kinds have to be loaded for a launch to produce anything; the sweep test with kind
    // 1990 relies on an unloaded kind making no bolt.
    LoadSkillEffects({1234, 1239, 1250, 1253});
    // Six frames of five ticks each, so every tick of the volleys can be shown.
    long_ = MakeMotionSet({{u"m0", std::vector<MotionFrame>(7, Frame(5))}});
    // Away from the x of 500 where effects start, so a launcher that is moved onto its owner can
    // be told from one that stays put.
    own_->SetPos(1000.0, 500.0);
    own_->SetDirection(1);
  }
  // A launcher of kind `kind` of the local player shown on `frame` with `ticks` left.
  jObject_Effect& Launcher(int32_t kind, int32_t frame, int32_t ticks) {
    jObject_Effect& e = Parent(kind);
    e.motionSet = long_.get();
    // The 3 is expected on the bolts as their skill flag, while the id 31000 is not: each volley
    // gives its bolts a skill id of its own.
    e.SetLink(31000, 3);
    Show(e, 0, frame, ticks);
    return e;
  }
  static void ExpectLine(const jObject_Effect& bolt, Point start, Point target) {
    EXPECT_DOUBLE_EQ(bolt.GetX(), start.x);
    EXPECT_DOUBLE_EQ(bolt.GetY(), start.y);
    // Targets are stored as floats, so the expected values are narrowed in the same way before an
    // exact comparison.
    EXPECT_EQ(bolt.targetX, static_cast<float>(target.x));
    EXPECT_EQ(bolt.targetY, static_cast<float>(target.y));
    EXPECT_EQ(bolt.targetActive, 1);
  }
  std::unique_ptr<jMotionSet> long_;
};

// Kind 1235 of the local player at (1000, 500) facing right, first tick of frame 3.
TEST_F(VolleyLaunchersTest, FanOfTheLocalPlayerFiresFiveBoltsOnTheFirstTickOfFrameThree) {
  LoadSkills({{31207, {}}}, 1, 6);
  own_->m_fSkillValue = 2.5f;
  // The first bolt flies level from 65 ahead of the caster and 31 above, over 309 pixels. The
  // other four form two pairs mirrored about its y of 469: starts 15 and 29 pixels off that line,
  // targets 74 and 132 off. The bolts are compared by index, so the firing order counts.
  constexpr std::array<std::array<Point, 2>, 5> kLines{{
      {{{1065, 469}, {1374, 469}}},
      {{{1065, 454}, {1355, 395}}},
      {{{1065, 440}, {1325, 337}}},
      {{{1065, 484}, {1355, 543}}},
      {{{1065, 498}, {1325, 601}}},
  }};
  for (const uint8_t flag : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(flag);
    // Bolts of the previous pass are retired, so that Made returns just the five of this one.
    for (jObject_Effect* old : Made(1234)) old->inUse = 0;
    stage_->Combat().targetFlag = flag;
    jObject_Effect& e = Launcher(1235, 3, 5);
    e.SetDirection(1);
    e.fxFlagJ = 1;
    Update(e);
    EXPECT_EQ(own_->m_effectKind2, 1234);
    EXPECT_DOUBLE_EQ(e.GetX(), 1000.0);  // pinned on the owner
    const auto bolts = Made(1234);
    ASSERT_EQ(bolts.size(), 5u);
    for (size_t i = 0; i < bolts.size(); ++i) {
      SCOPED_TRACE(i);
      const jObject_Effect& b = *bolts[i];
      ExpectLine(b, kLines[i][0], kLines[i][1]);
      // A set target flag gives the bolts target kind 1, a clear one gives 2.
      EXPECT_EQ(b.targetKind, flag != 0 ? 1 : 2);
      EXPECT_EQ(b.skillId, 31207);
      EXPECT_EQ(b.skillFlag, 3);
      EXPECT_EQ(b.moveSpeed, 20.0f);
      EXPECT_EQ(b.fxFlagJ, 0);  // no re-hits on monsters
      EXPECT_EQ(b.fxState, 1);
      EXPECT_EQ(b.ailmentKind, 6);
      EXPECT_EQ(b.fxFloatA, 2.5f);
    }
  }
}

TEST_F(VolleyLaunchersTest, FanFiresOnlyOnItsTickAndEndsWhenItsMotionHasPlayed) {
  jObject_Effect& e = Launcher(1235, 3, 4);
  e.SetLoop(1);
  Update(e);
  // The launcher clears its own loop flag; otherwise its motion would start over and the launcher
  // would not end after the last frame.
  EXPECT_EQ(e.IsLoop(), 0);
  EXPECT_TRUE(Made(1234).empty());
  Show(e, 0, 2, 5);  // the other players' tick is not the local player's
  Update(e);
  EXPECT_TRUE(Made(1234).empty());
  Show(e, 0, 6, 0);
  Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(VolleyLaunchersTest, AnotherPlayersFanFiresOneFrameEarlierAndSlowerWithItsLevelValue) {
  LoadSkills({{31207, {}}}, 1, 4);
  jObject_Player& p = Player(0, 30, 800.0, 300.0, -1);
  p.m_skillParamF = 7.0f;
  jObject_Effect& e = Launcher(1235, 3, 5);
  e.serverId = 30;
  e.SetDirection(-1);
  e.fxFlagK = 0;
  Update(e);
  // Frame 3 is the local player's moment. For another player the same volley belongs to frame 2,
  // shown next.
  EXPECT_TRUE(Made(1234).empty());
  Show(e, 0, 2, 5);
  Update(e);
  EXPECT_EQ(p.m_effectKind2, 1234);
  const auto bolts = Made(1234);
  ASSERT_EQ(bolts.size(), 5u);
  // The offsets of the local fan, mirrored for a left-facing caster at (800, 300): 800 - 65 = 735,
  // 300 - 31 = 269 and 735 - 309 = 426.
  ExpectLine(*bolts[0], {735, 269}, {426, 269});
  EXPECT_EQ(bolts[0]->moveSpeed, 15.0f);
  EXPECT_EQ(bolts[0]->fxFloatA, 7.0f);
  EXPECT_EQ(bolts[0]->ailmentKind, 4);
}

TEST_F(VolleyLaunchersTest, WithoutAnOwnerNothingIsFiredAndTheLauncherStaysPut) {
  LoadSkills({{31207, {}}});
  // The skill is loaded and this is the firing tick for other players, so the missing owner is
  // what prevents the volley.
  jObject_Effect& e = Launcher(1235, 2, 5);
  e.serverId = 31;
  Update(e);
  EXPECT_TRUE(Made(1234).empty());
  EXPECT_DOUBLE_EQ(e.GetX(), 500.0);
}

// Kind 1240 fires on the second tick of frames 0 to 3, by the frame and its facing.
TEST_F(VolleyLaunchersTest, CrossFiresOneBoltPerFrameByFrameAndFacing) {
  struct Case {
    int32_t frame;
    int8_t facing;
    Point start, target;
  };
  // Frames 0 and 1 fire to the facing side, up and then down; frames 2 and 3 fire up and down
  // behind the caster. Starts lie 74 pixels to the side, and each line runs 303 pixels across. The
  // launcher's own facing decides, not the caster's, which stays at 1 throughout.
  const std::vector<Case> cases{
      {0, -1, {926, 416}, {623, 356}},   // a left-facing caster: first to the left, upward
      {0, 1, {1074, 416}, {1377, 356}},  // forward-up
      {1, 1, {1074, 479}, {1377, 644}},  {1, -1, {926, 479}, {623, 644}},
      {2, 1, {926, 416}, {623, 356}},    {3, -1, {1074, 479}, {1377, 644}},
      {5, -1, {1074, 416}, {1377, 356}},  // frames above 4 fire bolt 0
  };
  own_->m_wActionStep = 4;  // a counter of 150
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame * 10 + c.facing);
    for (jObject_Effect* old : Made(1239)) old->inUse = 0;
    jObject_Effect& e = Launcher(1240, c.frame, 4);
    e.SetDirection(c.facing);
    Update(e);
    const auto bolts = Made(1239);
    ASSERT_EQ(bolts.size(), 1u);
    const jObject_Effect& b = *bolts[0];
    ExpectLine(b, c.start, c.target);
    EXPECT_EQ(b.aimX, static_cast<float>(c.target.x));
    EXPECT_EQ(b.targetKind, 0);
    EXPECT_EQ(b.fxState, 1);
    EXPECT_EQ(b.fading, 1);
    // The full alpha of 255 spread over the 20 frames of flight is 12.75 a frame.
    EXPECT_EQ(b.alphaStep, -12.75f);
    EXPECT_EQ(b.skillId, 31201);
    EXPECT_EQ(b.skillFlag, 3);
    EXPECT_EQ(b.moveSpeed, 7.0f);  // 150 / 20 in whole pixels
  }
  EXPECT_EQ(own_->m_effectKind2, 1239);
}

// The cross's speed is its budget over 20 frames: a bolt of 200 pixels flies 10 a frame and
// spends its budget on the twentieth.
TEST_F(VolleyLaunchersTest, CrossBoltSpendsItsBudgetInTwentyFrames) {
  // Step 5 gives a counter of 200, and 200 / 20 is the speed of 10 expected below.
  own_->m_wActionStep = 5;
  jObject_Effect& e = Launcher(1240, 0, 4);
  Update(e);
  const auto bolts = Made(1239);
  ASSERT_EQ(bolts.size(), 1u);
  jObject_Effect& b = *bolts[0];
  EXPECT_EQ(b.moveSpeed, 10.0f);
  int32_t frames = 0;
  while (b.inUse != 0 && frames < 30) {
    Update(b);
    ++frames;
  }
  EXPECT_EQ(frames, 20);
  EXPECT_NEAR(b.GetX(), 1074.0 + 200.0 * 303.0 / std::hypot(303.0, 60.0), 0.2);
}

TEST_F(VolleyLaunchersTest, CrossFiresNothingOnFrameFourOrOtherTicks) {
  jObject_Effect& e = Launcher(1240, 4, 4);
  Update(e);
  Show(e, 0, 1, 5);
  Update(e);
  Show(e, 0, 1, 3);
  Update(e);
  EXPECT_TRUE(Made(1239).empty());
}

TEST_F(VolleyLaunchersTest, CrossOfAShadowRangesByTheShadowsActionStep) {
  jObject_PlayerShadow& shadow = g_pProject->playerShadows[0];
  shadow.inUse = 1;
  shadow.SetPos(1000.0, 500.0);
  shadow.m_skillStage = 3;
  // Differs from the shadow's stage 3, so a counter of 100 can only come from the shadow. The
  // speed is then 100 / 20 = 5.
  own_->m_wActionStep = 9;
  jObject_Effect& e = Launcher(1240, 0, 4);
  e.fxFlagK = 1;
  Update(e);
  const auto bolts = Made(1239);
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_EQ(bolts[0]->workA, 100);
  EXPECT_EQ(bolts[0]->moveSpeed, 5.0f);
  EXPECT_EQ(bolts[0]->fxFlagK, 1);
}

// Kind 1252 fires on ticks 4 and 2 of frames 2 to 4: forward then backward for a right-facing
// owner, the other way round for a left-facing one.
TEST_F(VolleyLaunchersTest, SweepFiresSixBoltsTwoPerFrameByTheOwnersFacing) {
  // The lines stay the same for both facings and only the starting point in the list changes: a
  // left-facing owner begins at index 3, so its second shot uses (1 + 3) % 6 = 4. Entries 3 to 5
  // mirror entries 2 to 0 about x 1000.
  const std::array<std::array<Point, 2>, 6> lines{{
      {{{1050, 440}, {3596, -117}}},
      {{{1050, 465}, {1811, 465}}},
      {{{1050, 480}, {3596, 1037}}},
      {{{950, 480}, {-1596, 1037}}},
      {{{950, 465}, {189, 465}}},
      {{{950, 440}, {-1596, -117}}},
  }};
  own_->m_wActionStep = 5;  // a counter of 200
  // The local launch takes the bolt kind from this pending value, so it has to be set before the
  // launcher reaches a firing tick.
  own_->SetPendingSkillB(1253);
  for (const int8_t facing : {int8_t{1}, int8_t{-1}}) {
    own_->SetDirection(facing);
    int32_t n = 0;
    for (int32_t frame = 2; frame <= 4; ++frame) {
      for (int32_t ticks : {4, 2}) {
        SCOPED_TRACE(frame * 100 + ticks * 10 + facing);
        for (jObject_Effect* old : Made(1253)) old->inUse = 0;
        jObject_Effect& e = Launcher(1252, frame, ticks);
        Update(e);
        const auto bolts = Made(1253);
        ASSERT_EQ(bolts.size(), 1u);
        const size_t i = facing > 0 ? static_cast<size_t>(n) : static_cast<size_t>((n + 3) % 6);
        ExpectLine(*bolts[0], lines[i][0], lines[i][1]);
        EXPECT_EQ(bolts[0]->skillId, 32207);
        // The divisor is a float widened to double, and the quotient is narrowed again. Repeating
        // these steps keeps the exact comparison valid; the result is about 15.
        EXPECT_EQ(bolts[0]->moveSpeed, static_cast<float>(200.0 / static_cast<double>(13.333333f)));
        EXPECT_EQ(bolts[0]->alphaStep, -11.625f);
        EXPECT_EQ(bolts[0]->targetKind, 0);
        ++n;
      }
    }
  }
}

TEST_F(VolleyLaunchersTest, SweepFiresNothingOnOtherTicksSoAShortFrameFiresOnlyItsSecondBolt) {
  const auto short_frames = MakeMotionSet({{u"m0", std::vector<MotionFrame>(6, Frame(3))}});
  own_->SetPendingSkillB(1253);
  jObject_Effect& e = Launcher(1252, 2, 3);
  e.motionSet = short_frames.get();
  // A frame of three ticks never shows tick 4, so only the shot on tick 2 remains.
  for (int32_t ticks = 3; ticks >= 1; --ticks) {
    Show(e, 0, 2, ticks);
    Update(e);
  }
  EXPECT_EQ(Made(1253).size(), 1u);
  for (int32_t ticks : {5, 3, 1}) {
    Show(e, 0, 3, ticks);
    Update(e);
    Show(e, 0, 1, ticks);
    Update(e);
  }
  EXPECT_EQ(Made(1253).size(), 1u);
}

TEST_F(VolleyLaunchersTest, SweepTriesTheOwnShadowOnceWhenTheLocalLaunchMakesNothing) {
  jObject_PlayerShadow& shadow = g_pProject->playerShadows[0];
  shadow.inUse = 1;
  shadow.serverId = kOwnId;
  shadow.m_effectKind2 = 1253;
  shadow.m_skillStage = 2;
  own_->SetPendingSkillB(1990);  // no sprite: the local launch makes nothing
  jObject_Effect& e = Launcher(1252, 2, 4);
  Update(e);
  const auto bolts = Made(1253);
  ASSERT_EQ(bolts.size(), 1u);
  // This bolt keeps its launch speed and alpha step; the range-based speed and the step of -11.625
  // are not applied to it.
  EXPECT_EQ(bolts[0]->moveSpeed, 32.0f);  // as launched
  EXPECT_EQ(bolts[0]->alphaStep, -12.75f);
  EXPECT_EQ(bolts[0]->fxState, 1);
  EXPECT_EQ(bolts[0]->skillId, 32207);
}

TEST_F(VolleyLaunchersTest, SweepOfAnotherOwnerFallsBackToItsShadow) {
  // Slot 3 and no player with id 30: the shadow has to be found by its server id.
  jObject_PlayerShadow& shadow = g_pProject->playerShadows[3];
  shadow.inUse = 1;
  shadow.serverId = 30;
  shadow.SetPos(200.0, 300.0);
  shadow.m_effectKind2 = 1253;
  shadow.m_skillStage = 4;
  jObject_Effect& e = Launcher(1252, 2, 4);
  e.serverId = 30;
  e.fxFlagK = 1;  // the pose is the shadow's
  Update(e);
  const auto bolts = Made(1253);
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_DOUBLE_EQ(bolts[0]->GetX(), 250.0);
  // Stage 4 gives a counter of 150, so the speed is about 11.25.
  EXPECT_EQ(bolts[0]->moveSpeed, static_cast<float>(150.0 / static_cast<double>(13.333333f)));
  EXPECT_EQ(bolts[0]->alphaStep, -11.625f);
  EXPECT_EQ(bolts[0]->fxFlagK, 1);
}

// Kind 1251 rides on its owner until frame 5, then shoots and becomes a bolt of kind 1250.
TEST_F(VolleyLaunchersTest, HomingShotRidesOnItsOwnerThenTurnsIntoABolt) {
  own_->SetDirection(-1);
  own_->m_targetKind = 4;
  own_->m_targetIds[0] = -1;
  own_->m_wActionStep = 3;
  jObject_Effect& e = Launcher(1251, 2, 3);
  e.followEffect = std::make_unique<jObject_Effect>();
  Update(e);
  // Held 12 pixels ahead of the left-facing owner and 35 above him, and the attached follow effect
  // is carried along.
  EXPECT_DOUBLE_EQ(e.GetX(), 988.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 465.0);
  EXPECT_DOUBLE_EQ(e.followEffect->GetX(), 988.0);
  Show(e, 0, 5, 4);
  Update(e);
  const auto bolts = Made(1250);
  // The launcher turns into kind 1250 in the same update, yet Made reports only the new bolt.
  ASSERT_EQ(bolts.size(), 1u);
  const jObject_Effect& b = *bolts[0];
  EXPECT_EQ(b.targetKind, 4);  // a negative entry under kind 4 stays with kind 4
  EXPECT_EQ(b.targetId, -1);
  EXPECT_DOUBLE_EQ(b.GetX(), 980.0);
  EXPECT_DOUBLE_EQ(b.GetY(), 465.0);
  EXPECT_EQ(b.skillId, 32308);
  EXPECT_EQ(b.fxState, 2);
  EXPECT_EQ(own_->m_effectKind2, 1250);
  EXPECT_EQ(e.typeId, 1250);
  // State 0 on the converted launcher and 2 on the bolt tell the two apart, though they share
  // kind, aim and target kind.
  EXPECT_EQ(e.fxState, 0);
  EXPECT_EQ(e.workA, 100);
  EXPECT_EQ(e.aimX, b.aimX);
  EXPECT_EQ(e.aimY, b.aimY);
  EXPECT_EQ(e.targetKind, 4);
  EXPECT_DOUBLE_EQ(e.GetX(), 988.0);  // the shot's frame does not move it
}

TEST_F(VolleyLaunchersTest, HomingShotTakesItsTargetFromTheKindByteAndFirstEntry) {
  struct Case {
    uint8_t kindByte;
    int16_t entry;
    uint8_t kind;
    int16_t id;
  };
  jObject_Player& p = Player(0, 30, 800.0, 300.0);
  // Under kind byte 4 the entry itself encodes the target: 10005 is above 10000 and becomes kind 2
  // with id 5, while 42 stays kind 1 with id 42. Under kind byte 1 the entry is taken as it is, so
  // 10005 remains the id.
  for (const Case& c : {Case{4, 10005, 2, 5}, Case{4, 42, 1, 42}, Case{1, 10005, 1, 10005}}) {
    SCOPED_TRACE(c.entry);
    for (jObject_Effect* old : Made(1250)) old->inUse = 0;
    p.m_targetKind = c.kindByte;
    p.m_targetIds[0] = c.entry;
    jObject_Effect& e = Launcher(1251, 5, 4);
    e.serverId = 30;
    Update(e);
    const auto bolts = Made(1250);
    ASSERT_EQ(bolts.size(), 1u);
    EXPECT_EQ(bolts[0]->targetKind, c.kind);
    EXPECT_EQ(bolts[0]->targetId, c.id);
    EXPECT_EQ(p.m_effectKind2, 1250);
  }
}

TEST_F(VolleyLaunchersTest, HomingShotWithoutABoltFliesOnAhead) {
  jObject_Effect& e = Launcher(1251, 5, 4);
  e.serverId = 31;  // nobody casts it
  e.SetDirection(-1);
  Update(e);
  // Without a bolt to turn into, the launcher keeps its kind and moves 18 pixels an update in its
  // facing direction: 500, 482, 464.
  EXPECT_DOUBLE_EQ(e.GetX(), 482.0);
  Show(e, 0, 6, 3);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 464.0);
  EXPECT_EQ(e.typeId, 1251);
  EXPECT_EQ(e.inUse, 1);
}

}  // namespace
}  // namespace vaelmoor::test
