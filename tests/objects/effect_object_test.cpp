#include "objects/effect_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/field_state.h"
#include "objects/counted_effect.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

using test::CountedEffect;
using test::Frame;
using test::MakeMotionSet;
using test::MakeSprite;

constexpr std::string_view kAttack2 = "sound/Mob_Effect/201_Attack2.wav";
constexpr std::string_view kAttack3 = "sound/Mob_Effect/201_Attack3.wav";
constexpr std::string_view kAttack4 = "sound/Mob_Effect/201_Attack4.wav";

class EffectObjectTest : public ::testing::Test {
 protected:
  void TearDown() override {
    ResetObjectsState();
    ResetFieldState();
  }

  // An effect in use on a three-frame motion of delay 2.
  void Prepare(jObject_Effect& e, int32_t kind) {
    e.motionSet = set_.get();
    e.sprite = sprite_.get();
    e.typeId = kind;
    e.inUse = 1;
    e.SetAction(0);
  }

  std::unique_ptr<jMotionSet> set_ =
      MakeMotionSet({{u"play", {Frame(2, 0, 4, 6), Frame(2, 0, 4, 6), Frame(2, 0, 4, 6)}}});
  std::vector<test::DrawCall> calls_;
  std::unique_ptr<jSprite> sprite_ = MakeSprite({{40, 20}}, &calls_);
  test::ObjectStagePortFake stage_;
  test::ObjectPoolPortFake pools_;
};

TEST_F(EffectObjectTest, ResetGivesTheWorkFieldsTheirDefaults) {
  jObject_Effect e;
  e.alpha = 3.0f;
  e.pairIndex = 0;
  e.targetId = 7;
  e.idListB[2] = 9;
  e.fxFlagF = 1;
  e.pivotMode = 0;
  e.fxFlagI = 5;
  e.aimAngle = 30.0f;
  e.Reset();
  EXPECT_EQ(e.layer, 1);
  EXPECT_FLOAT_EQ(e.alpha, 255.0f);
  EXPECT_EQ(e.pairIndex, 255);
  EXPECT_EQ(e.targetId, -1);
  EXPECT_EQ(e.idListB[2], -1);
  EXPECT_EQ(e.fxFlagF, 255);
  EXPECT_EQ(e.skillFlag, 1);
  EXPECT_EQ(e.pivotMode, 1);
  EXPECT_EQ(e.fxIntH, 0);
  EXPECT_EQ(e.fxIntK, -1);
  // Two fields keep their values through a reset.
  EXPECT_EQ(e.fxFlagI, 5);
  EXPECT_FLOAT_EQ(e.aimAngle, 30.0f);
}

TEST_F(EffectObjectTest, FadeOutFreesTheEffectOnThe43rdStep) {
  jObject_Effect e;
  Prepare(e, 1500);
  e.active = 1;
  e.angle = 12.0f;
  e.fading = 1;
  e.alphaStep = -6.0f;
  for (int step = 1; step <= 42; ++step) {
    ASSERT_TRUE(e.Process());
    ASSERT_EQ(e.inUse, 1) << step;
  }
  EXPECT_FLOAT_EQ(e.alpha, 3.0f);
  e.Process();
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(e.active, 0);
  EXPECT_FLOAT_EQ(e.alpha, 0.0f);
  EXPECT_FLOAT_EQ(e.angle, 0.0f);
  EXPECT_EQ(stage_.summoning_clears, 0);
}

TEST_F(EffectObjectTest, FadeEndOfTheSummoningEffectClearsTheSummoningFlag) {
  jObject_Effect e;
  Prepare(e, 1500);
  e.subKind = 19;
  e.fading = 1;
  e.alpha = 1.0f;
  e.alphaStep = -6.0f;
  e.Process();
  EXPECT_EQ(e.inUse, 0);
  EXPECT_EQ(stage_.summoning_clears, 1);
}

TEST_F(EffectObjectTest, FadeInStopsAboveFullAlphaButNotAtIt) {
  jObject_Effect e;
  Prepare(e, 1500);
  e.fading = 1;
  e.alpha = 249.0f;
  e.alphaStep = 6.0f;
  e.Process();  // exactly 255 keeps fading
  EXPECT_FLOAT_EQ(e.alpha, 255.0f);
  EXPECT_EQ(e.fading, 1);
  e.Process();  // 261 is clamped and ends the fade
  EXPECT_FLOAT_EQ(e.alpha, 255.0f);
  EXPECT_EQ(e.fading, 0);
  EXPECT_FLOAT_EQ(e.GetColorA(), 255.0f);
  e.alpha = 300.0f;
  EXPECT_FLOAT_EQ(e.GetColorA(), 255.0f);
}

TEST_F(EffectObjectTest, GrowthPastNineOrDownToZeroCollapsesTheScale) {
  struct Case {
    float start, step, expected;
  };
  for (const Case c : {Case{8.5f, 0.5f, 0.0f}, Case{0.5f, -0.5f, 0.0f}, Case{1.0f, 0.5f, 1.5f}}) {
    jObject_Effect e;
    Prepare(e, 1500);
    e.growing = 1;
    e.scale = c.start;
    e.scaleStep = c.step;
    e.Process();
    EXPECT_FLOAT_EQ(e.scale, c.expected) << c.start << " " << c.step;
    EXPECT_EQ(e.growing, 1);
  }
}

TEST_F(EffectObjectTest, DelayedSoundPlaysOnTheFourthCallWhileFrozenAndUnseen) {
  test::ScratchDir dir;
  test::RecordingSoundPlayer sound({kAttack2, kAttack3, kAttack4});
  stage_.has_local_player = true;
  stage_.local_x = 100.7;
  stage_.local_y = 50.2;
  jObject_Effect e;
  Prepare(e, 3401);
  e.SetPos(120.0, 60.0);
  e.SetSoundPending(1);
  e.SetSoundDelay(3);
  e.timer = 5;
  const int32_t delay = e.delay;
  for (int call = 1; call <= 3; ++call) {
    EXPECT_FALSE(e.Process());
    e.Draw(Rect{0, 0, 1024, 768}, -1);
    EXPECT_TRUE(sound.Started().empty()) << call;
  }
  EXPECT_EQ(e.delay, delay);
  EXPECT_EQ(e.timer, 5);
  EXPECT_TRUE(calls_.empty());
  EXPECT_FALSE(e.Process());
  ASSERT_EQ(sound.Started().size(), 1u);
  EXPECT_EQ(sound.Started()[0].id, 287);
  EXPECT_EQ(sound.Started()[0].path, kAttack2);
  EXPECT_EQ(e.soundPending, 0);
  EXPECT_EQ(e.soundDelay, 0);
  EXPECT_TRUE(e.Process());  // runs normally from the next frame
  EXPECT_EQ(e.timer, 4);
}

TEST_F(EffectObjectTest, DelayedSoundByKind) {
  test::ScratchDir dir;
  test::RecordingSoundPlayer sound({kAttack2, kAttack3, kAttack4});
  struct Case {
    int32_t kind;
    int32_t id;  // 0: no sound
    std::string_view path;
  };
  const Case cases[] = {{3402, 287, kAttack2}, {3403, 287, kAttack2}, {3404, 288, kAttack3},
                        {3405, 289, kAttack4}, {3406, 0, {}},         {3400, 0, {}}};
  size_t played = 0;
  for (const Case& c : cases) {
    jObject_Effect e;
    Prepare(e, c.kind);
    e.SetSoundPending(1);
    EXPECT_FALSE(e.Process());
    EXPECT_EQ(e.soundPending, 0) << c.kind;
    const auto started = sound.Started();
    if (c.id == 0) {
      EXPECT_EQ(started.size(), played) << c.kind;
      continue;
    }
    ASSERT_EQ(started.size(), ++played) << c.kind;
    EXPECT_EQ(started.back().id, c.id);
    EXPECT_EQ(started.back().path, c.path);
  }
}

TEST_F(EffectObjectTest, KindSets) {
  struct Case {
    int32_t kind;
    bool keptAfterHit;
    bool keptOnBusyTarget;
  };
  const Case cases[] = {{1225, true, false},  {1230, false, false}, {1111, true, false},
                        {1305, true, true},   {1736, true, true},   {1737, true, false},
                        {8033, true, false},  {8034, false, false}, {3506, false, true},
                        {3505, false, false}, {3524, false, true},  {6535, false, true},
                        {6536, false, false}, {0, false, false}};
  for (const Case& c : cases) {
    jObject_Effect e;
    e.typeId = c.kind;
    EXPECT_EQ(e.IsKeptAfterHit(), c.keptAfterHit) << c.kind;
    EXPECT_EQ(e.IsKeptOnBusyTarget(), c.keptOnBusyTarget) << c.kind;
  }
}

TEST_F(EffectObjectTest, ResetAndTheEndOfTheFollowUpDeleteItOnce) {
  int deletions = 0;
  jObject_Effect e;
  Prepare(e, 1500);
  e.followEffect = std::make_unique<CountedEffect>(&deletions);
  e.Reset();
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(e.followEffect, nullptr);
  e.Reset();
  EXPECT_EQ(deletions, 1);

  Prepare(e, 1500);
  auto follow = std::make_unique<CountedEffect>(&deletions);
  Prepare(*follow, 1600);
  follow->fading = 1;
  follow->alpha = 3.0f;
  follow->alphaStep = -6.0f;
  e.followEffect = std::move(follow);
  EXPECT_TRUE(e.Process());
  EXPECT_EQ(deletions, 2);
  EXPECT_EQ(e.followEffect, nullptr);

  {
    jObject_Effect holder;
    holder.followEffect = std::make_unique<CountedEffect>(&deletions);
  }
  EXPECT_EQ(deletions, 3);
}

TEST_F(EffectObjectTest, FollowUpLoopsAndFollowsUnlessItIsTheUnpinnedKind) {
  for (int32_t kind : {1600, jObject_Effect::kUnpinnedFollowKind}) {
    jObject_Effect e;
    Prepare(e, 1500);
    e.SetPos(300.0, 200.0);
    e.angle = 30.0f;
    e.followEffect = std::make_unique<jObject_Effect>();
    jObject_Effect& follow = *e.followEffect;
    Prepare(follow, kind);
    follow.SetLoop(0);
    follow.SetPos(5.0, 5.0);
    e.Process();
    e.Draw(Rect{0, 0, 1024, 768}, -1);
    const bool pinned = kind != jObject_Effect::kUnpinnedFollowKind;
    EXPECT_EQ(follow.IsLoop(), pinned ? 1 : 0) << kind;
    EXPECT_EQ(follow.GetX(), pinned ? 300.0 : 5.0) << kind;
    EXPECT_FLOAT_EQ(follow.angle, pinned ? 30.0f : 0.0f) << kind;
  }
}

TEST_F(EffectObjectTest, PlayerBuffFollowUpIsPinnedAboveItsPlayer) {
  MyCharacterId = 42;
  stage_.has_local_player = true;
  stage_.local_x = 500.0;
  stage_.local_y = 400.0;
  (*pools_.players)[3].inUse = 1;
  (*pools_.players)[3].serverId = 7;
  (*pools_.players)[3].SetPos(80.0, 300.0);
  struct Case {
    int32_t followId;
    double x, y;
  };
  for (const Case c : {Case{42, 500.0, 283.0}, Case{7, 80.0, 183.0}, Case{9, 1.0, 1.0}}) {
    jObject_Effect e;
    Prepare(e, 1280);
    e.followEffect = std::make_unique<jObject_Effect>();
    Prepare(*e.followEffect, 1600);
    e.followEffect->serverId = c.followId;
    e.followEffect->SetPos(1.0, 1.0);
    EXPECT_TRUE(e.Process());
    EXPECT_DOUBLE_EQ(e.followEffect->GetX(), c.x) << c.followId;
    EXPECT_DOUBLE_EQ(e.followEffect->GetY(), c.y) << c.followId;
  }
  // Without a scene only the local player's follow-up can be placed.
  pools_.scene = false;
  jObject_Effect e;
  Prepare(e, 1281);
  e.followEffect = std::make_unique<jObject_Effect>();
  Prepare(*e.followEffect, 1600);
  e.followEffect->serverId = 7;
  e.followEffect->timer = 3;
  EXPECT_FALSE(e.Process());
  EXPECT_EQ(e.followEffect->timer, 3);  // not run
}

TEST_F(EffectObjectTest, DrawTakesTheReferencePointOffOnlyWhenRotatedOrPivotModeZero) {
  struct Case {
    uint8_t pivotMode;
    float angle;
    int8_t facing;
    float scale;
    int32_t x, y;
  };
  // Screen position (100 + 4, 50 + 6), draw offset (10, -5), reference point (4, 6); the image
  // (40 x 20) is drawn from its centre. Facing left at scale 2 the point is (100 - 8, 50 + 12)
  // and the image 80 x 40.
  const Case cases[] = {{1, 0.0f, 1, 1.0f, 94, 41},
                        {1, 15.0f, 1, 1.0f, 90, 35},
                        {0, 0.0f, 1, 1.0f, 90, 35},
                        {1, 0.0f, -1, 2.0f, 62, 37}};
  for (const Case& c : cases) {
    calls_.clear();
    jObject_Effect e;
    Prepare(e, 1500);
    e.SetPos(100.0, 50.0);
    e.drawOffsetX = 10;
    e.drawOffsetY = -5;
    e.pivotMode = c.pivotMode;
    e.angle = c.angle;
    e.direction = c.facing;
    e.scale = c.scale;
    e.color = static_cast<int32_t>(0x80FFFFFFu);
    e.Draw(Rect{0, 0, 1024, 768}, 0x12345678);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].x, c.x);
    EXPECT_EQ(calls_[0].y, c.y);
    EXPECT_EQ(calls_[0].colour, 0x80FFFFFFu);  // its own colour, not the argument
    EXPECT_FLOAT_EQ(calls_[0].angle, c.angle);
    // The pass's form, of the offset it worked out for the view test, draws the same.
    const jObject::CurrentFrame current = e.LookUpCurrentFrame();
    ASSERT_NE(current.rec, nullptr);
    e.DrawCurrentFrame(Rect{0, 0, 1024, 768}, current,
                       e.ScaledOffsetOf(current.rec, c.facing, c.scale));
    ASSERT_EQ(calls_.size(), 2u);
    EXPECT_EQ(calls_[1].x, c.x);
    EXPECT_EQ(calls_[1].y, c.y);
    EXPECT_FLOAT_EQ(calls_[1].pivotX, calls_[0].pivotX);
    EXPECT_FLOAT_EQ(calls_[1].pivotY, calls_[0].pivotY);
  }
  // Beyond the screen enlarged by half the frame: not drawn.
  calls_.clear();
  jObject_Effect e;
  Prepare(e, 1500);
  e.SetPos(-30.0, 50.0);
  e.Draw(Rect{0, 0, 1024, 768}, -1);
  EXPECT_TRUE(calls_.empty());
}

class EffectGroundTest : public EffectObjectTest {
 protected:
  test::ObjectMapPortFake map_;
};

TEST_F(EffectGroundTest, StandingEffectDoesNotMove) {
  map_.AddFloor(1, 0, 500, 201);
  jObject_Effect e;
  Prepare(e, 1500);
  e.SetPos(100.0, 200.0);
  e.moveSpeed = 3.0f;
  e.speed = 5.0f;
  EXPECT_FALSE(e.StepGround());
  EXPECT_DOUBLE_EQ(e.GetX(), 100.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 200.0);
}

TEST_F(EffectGroundTest, FallingEffectLandsOnTheFarthestReachAndSwitchesLayer) {
  map_.AddFloor(2, 0, 500, 205);
  jObject_Effect e;
  Prepare(e, 1500);
  e.SetPos(100.0, 200.0);
  e.moveSpeed = 3.0f;
  e.speed = 10.0f;
  e.direction = -1;
  EXPECT_TRUE(e.StepGround());
  EXPECT_DOUBLE_EQ(e.GetX(), 97.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 204.0);
  EXPECT_EQ(e.layer, 2);
}

TEST_F(EffectGroundTest, FallingEffectStopsBeforeAWall) {
  map_.SetCell(1, 128, 190, 4);  // the cell right of x 127
  jObject_Effect e;
  Prepare(e, 1500);
  e.SetPos(126.0, 190.0);
  e.moveSpeed = 5.0f;
  e.speed = 4.0f;
  EXPECT_TRUE(e.StepGround());
  EXPECT_DOUBLE_EQ(e.GetX(), 127.0);  // one column short of the wall
  EXPECT_DOUBLE_EQ(e.GetY(), 194.0);
}

TEST_F(EffectGroundTest, WithoutAMapNothingMoves) {
  map_.has_map_view = false;
  jObject_Effect e;
  Prepare(e, 1500);
  e.SetPos(100.0, 200.0);
  e.speed = 5.0f;
  EXPECT_FALSE(e.StepGround());
  EXPECT_DOUBLE_EQ(e.GetY(), 200.0);
}

}  // namespace
}  // namespace vaelmoor
