/*
 * Checks effects that belong to a monster: which monster they follow and how they face, when they
 * end or fade, and when the attack sound may start. Effects and monsters are paired through server
 * id 900, so a test that places no monster leaves its effect where it was created. Most tests call
 * the kind code directly; those about leaving the map and about dispatch go through
 * `EffectUpdater`. The sound tests depend on a latch in the global skills state, which outlives a
 * single effect.
 */
#include "skills/monster_bound_effects.h"

#include <memory>

#include "objects/monster_object.h"
#include "resources/motion_set.h"
#include "skills/effect_updater.h"
#include "skills/skills_state.h"
#include "skills_test_fixture.h"
#include "support/recording_sound_player.h"
#include "world/map_view.h"

namespace vaelmoor::test {
namespace {

constexpr std::string_view kAttackSound = "sound/Mob_Effect/201_Attack4.wav";

class MonsterBoundEffectsTest : public SkillsTest {
 protected:
  // With five frames the last is index 4, so frame 3, where the attack sound starts, is not also
  // the frame that ends an effect.
  static constexpr int32_t kFrames = 5;

  void SetUp() override {
    SkillsTest::SetUp();
    // The sound latch lives in this global state, so it is cleared before and after each test; one
    // left held would silence the next sound test.
    ResetSkillsState();
    motions_.motionCount = 1;
    motions_.motions = std::make_unique<jMotion[]>(1);
    motions_.motions[0].frameCount = kFrames;
    motions_.motions[0].frames = std::make_unique<MotionFrame[]>(kFrames);
  }
  void TearDown() override {
    ResetSkillsState();
    SkillsTest::TearDown();
  }

  // A monster effect of `kind` cast by monster 900, showing `frame` with `delay` ticks left.
  jObject_Effect& Effect(int32_t slot, int32_t kind, int32_t frame = 0, int32_t delay = 2) {
    jObject_Effect& e = PooledEffect(slot, kind, 50.0, 60.0);
    // The effects point at the fixture's own motion set, which therefore has to outlive their
    // updates.
    e.motionSet = &motions_;
    e.serverId = 900;
    e.fromMonster = 1;
    e.frame = frame;
    e.delay = delay;
    return e;
  }
  // Writes straight into the global monster pool. Each monster gets id 900, so two slots filled in
  // one test compete for the same effect.
  static jObject_Monster& Monster(int32_t slot, int32_t kind, double x, double y, int8_t facing) {
    jObject_Monster& m = g_pProject->monsters[slot];
    m.inUse = 1;
    m.serverId = 900;
    m.typeId = kind;
    m.SetPos(x, y);
    m.direction = facing;
    return m;
  }

  jMotionSet motions_;
};

// The monster sits in slot 2, so it has to be found by its server id. Kind 3003 copies the facing
// -1, 3482 takes the opposite, 1, and 3487 ends at -1 while the monster faces 1.
TEST_F(MonsterBoundEffectsTest, FollowingEffectsStayOnTheirMonsterWithItsFacing) {
  Monster(2, 1000001, 300.0, 400.0, -1);
  jObject_Effect& e = Effect(0, 3003);
  MonsterBoundEffects::Update(e);
  EXPECT_EQ(e.GetX(), 300.0);
  EXPECT_EQ(e.GetY(), 400.0);
  EXPECT_EQ(e.direction, -1);
  jObject_Effect& away = Effect(1, 3482);
  MonsterBoundEffects::Update(away);
  EXPECT_EQ(away.direction, 1);
  jObject_Effect& left = Effect(2, 3487);
  g_pProject->monsters[2].direction = 1;
  MonsterBoundEffects::Update(left);
  EXPECT_EQ(left.direction, -1);
  EXPECT_EQ(left.scale, 2.0f);
}

TEST_F(MonsterBoundEffectsTest, ExcludedMonsterKindsAreNotFollowedButPinnedKindsFollowThem) {
  Monster(0, 1010203, 300.0, 400.0, -1);
  jObject_Effect& group = Effect(0, 3003);
  MonsterBoundEffects::Update(group);
  EXPECT_EQ(group.GetX(), 50.0);
  jObject_Effect& pinned = Effect(1, 3440);
  MonsterBoundEffects::Update(pinned);
  EXPECT_EQ(pinned.GetX(), 300.0);
  EXPECT_EQ(pinned.direction, -1);
  // A later monster slot with the same id that may be followed is taken instead.
  Monster(5, 1000001, 500.0, 410.0, 1);
  // Slot 0 still holds the excluded monster with the same id, so the search must go on past it to
  // slot 5 rather than stop at the first match.
  MonsterBoundEffects::Update(group);
  EXPECT_EQ(group.GetX(), 500.0);
}

TEST_F(MonsterBoundEffectsTest, Kind3508FacesRightOnlyOnItsTwoExactSpots) {
  struct Case {
    double x;
    double y;
    int8_t facing;
  };
  const Case cases[] = {{1010.0, 270.0, 1}, {1010.0, 665.0, 1}, {1010.1, 270.0, -1}};
  for (const Case& c : cases) {
    // Monster and effect both start at -1, so a facing of 1 can come only from the spot rule. The
    // comparison is exact: an x of 1010.1 already fails it.
    Monster(0, 1000001, c.x, c.y, -1);
    jObject_Effect& e = Effect(0, 3508);
    e.direction = -1;
    MonsterBoundEffects::Update(e);
    EXPECT_EQ(e.direction, c.facing) << c.x << ", " << c.y;
  }
}

// Each row gets one update, and ending means `inUse` is 0 afterwards. Some kinds end as soon as
// the last frame, index 4, is shown, whatever the delay; others also wait for the delay to reach
// 0; 3003 does neither.
TEST_F(MonsterBoundEffectsTest, EndRules) {
  struct Case {
    int32_t kind;
    int32_t frame;
    int32_t delay;
    bool ends;
  };
  const Case cases[] = {
      {3009, kFrames - 1, 5, true},  // list E: the last frame shown at all
      {3009, kFrames - 2, 0, false},
      {3295, kFrames - 1, 5, false},  // finished only once its delay has run out
      {3295, kFrames - 1, 0, true},
      {3510, kFrames - 1, 3, true},
      {3003, kFrames - 1, 0, false},  // repeats on its monster
      {3491, kFrames - 1, 1, true},
      {3836, kFrames - 1, 1, false},
      {3836, kFrames - 1, 0, true},
      {3440, kFrames - 1, 1, true},
  };
  for (const Case& c : cases) {
    jObject_Effect& e = Effect(0, c.kind, c.frame, c.delay);
    // Ten ticks are more than one update can count down, so a countdown cannot end a row in place
    // of the frame rule.
    e.workA = 10;
    MonsterBoundEffects::Update(e);
    EXPECT_EQ(e.inUse == 0, c.ends) << c.kind << " frame " << c.frame << " delay " << c.delay;
  }
}

// Eleven steps of 25 take off 275, which brings an alpha of 255 to -20; after ten steps 5 would be
// left and the effect would still be in use. The update made off the last frame is not counted in
// `updates`.
TEST_F(MonsterBoundEffectsTest, Step25FadeNeedsElevenLastFramesAndPausesOffIt) {
  jObject_Effect& e = Effect(0, 3147, kFrames - 1);
  int32_t updates = 0;
  // The limit of 20 keeps the test from hanging if the fade never ends the effect.
  while (e.inUse != 0 && updates < 20) {
    MonsterBoundEffects::Update(e);
    ++updates;
    if (updates == 3) {
      e.frame = 0;  // off the last frame: the fade waits
      const float alpha = e.alpha;
      MonsterBoundEffects::Update(e);
      EXPECT_EQ(e.alpha, alpha);
      e.frame = kFrames - 1;
    }
  }
  EXPECT_EQ(updates, 11);
  EXPECT_EQ(e.alpha, -20.0f);
}

// For kind 3459 the count in `workA` delays the start of a fade: 0 starts it on the first update,
// 5 on the fifth. For kind 3438 the same field ends the effect outright, here on the second
// update.
TEST_F(MonsterBoundEffectsTest, CountdownKinds) {
  jObject_Effect& now = Effect(0, 3459);
  now.workA = 0;
  MonsterBoundEffects::Update(now);
  EXPECT_EQ(now.fading, 1);
  EXPECT_EQ(now.alphaStep, -20.0f);

  jObject_Effect& later = Effect(1, 3459);
  later.workA = 5;
  for (int i = 0; i < 4; ++i) MonsterBoundEffects::Update(later);
  EXPECT_EQ(later.fading, 0);
  MonsterBoundEffects::Update(later);
  EXPECT_EQ(later.fading, 1);

  jObject_Effect& pinned = Effect(2, 3438);
  pinned.workA = 2;
  MonsterBoundEffects::Update(pinned);
  EXPECT_EQ(pinned.inUse, 1);
  MonsterBoundEffects::Update(pinned);
  EXPECT_EQ(pinned.inUse, 0);
}

TEST_F(MonsterBoundEffectsTest, Kind3836PlaysOnceAndStopsGrowingAtFullSize) {
  jObject_Effect& e = Effect(0, 3836);
  e.loop = 1;
  e.growing = 1;
  // A scale past full size is set back to 1.0 and growth is switched off, which is why the later
  // 0.5 stays as it is.
  e.scale = 1.3f;
  MonsterBoundEffects::Update(e);
  EXPECT_EQ(e.loop, 0);
  EXPECT_EQ(e.scale, 1.0f);
  EXPECT_EQ(e.growing, 0);
  e.scale = 0.5f;
  MonsterBoundEffects::Update(e);
  EXPECT_EQ(e.scale, 0.5f);
}

// The effect is on frame 0 with delay left, so only its alpha can end it.
TEST_F(MonsterBoundEffectsTest, AlphaAtZeroEndsAGroupEffect) {
  jObject_Effect& e = Effect(0, 3003);
  e.alpha = 0.0f;
  MonsterBoundEffects::Update(e);
  EXPECT_EQ(e.inUse, 0);
}

TEST_F(MonsterBoundEffectsTest, TwoAttackSoundsOnFrameThreePlayOnceUntilOneEnds) {
  RecordingSoundPlayer sounds({kAttackSound});
  jObject_Effect& first = Effect(0, 6500, 3);
  jObject_Effect& second = Effect(1, 6500, 3);
  // The first effect starts the sound and takes the latch, so the second effect, and the first
  // again on the same frame, stay silent.
  MonsterBoundEffects::Update(first);
  MonsterBoundEffects::Update(second);
  MonsterBoundEffects::Update(first);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 289);
  first.frame = kFrames - 1;
  MonsterBoundEffects::Update(first);  // its last frame frees the latch and ends it
  EXPECT_EQ(first.inUse, 0);
  MonsterBoundEffects::Update(second);
  EXPECT_EQ(sounds.Started().size(), 2u);
}

TEST_F(MonsterBoundEffectsTest, TheSoundLatchIsFreedHoweverItsHolderEnds) {
  RecordingSoundPlayer sounds({kAttackSound});
  g_pProject->mapView = std::make_unique<jMapView>();
  // The map's edges are needed here, since x = -500 must count as outside for the updater to end
  // the holder.
  g_pProject->mapView->worldRect = Rect{0, 0, 1000, 600};
  jObject_Effect& holder = Effect(0, 6500, 3);
  EffectUpdater::UpdateEffect(&holder);
  ASSERT_EQ(sounds.Started().size(), 1u);
  holder.SetPos(-500.0, 60.0);  // leaves the map before its last frame
  // Frame 2 neither starts the sound nor is the last frame, so leaving the map is the only thing
  // that can free the latch.
  holder.frame = 2;
  EffectUpdater::UpdateEffect(&holder);
  EXPECT_EQ(holder.inUse, 0);
  EXPECT_EQ(GetSkillsState().MonsterSoundLatch, 0);

  // Ended by other code while holding it: the next kind-6500 update frees it.
  jObject_Effect& again = Effect(1, 6500, 3);
  EffectUpdater::UpdateEffect(&again);
  ASSERT_EQ(sounds.Started().size(), 2u);
  // Clearing the flag directly means no update of the holder runs, so the latch stays held until
  // the next update of this kind. That same update frees it and starts the third sound.
  again.inUse = 0;
  jObject_Effect& next = Effect(2, 6500, 3);
  EffectUpdater::UpdateEffect(&next);
  EXPECT_EQ(sounds.Started().size(), 3u);
  g_pProject->mapView.reset();
}

TEST_F(MonsterBoundEffectsTest, UpdateRunsTheKindCodeBeforeTheTail) {
  Monster(0, 1000001, 300.0, 400.0, 1);
  jObject_Effect& e = Effect(0, 3003);
  EffectUpdater::UpdateEffect(&e);
  EXPECT_EQ(e.GetX(), 300.0);
  // It carries the same server id as the monster yet stays at 50, so following depends on the kind
  // and not on the id alone.
  jObject_Effect& unlisted = Effect(1, 3001);  // no code of its own
  EffectUpdater::UpdateEffect(&unlisted);
  EXPECT_EQ(unlisted.GetX(), 50.0);
}

}  // namespace
}  // namespace vaelmoor::test
