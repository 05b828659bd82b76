/*
 * Steps single effects by hand and checks when they end, fade, move or change motion. Show sets an
 * effect's motion, frame and delay, Update then runs one step, and the fields are compared, so
 * each check depends on the exact frame and delay set just before it.
 */
#include "skills/play_once_effects.h"

#include <gtest/gtest.h>

#include "skills/effect_hit_fields.h"
#include "skills/effect_kind_fixture.h"

namespace vaelmoor::test {
namespace {

using F = EffectHitFields;

class PlayOnceEffectsTest : public EffectKindTest {};

TEST_F(PlayOnceEffectsTest, EndAtMotionFinishedOrAsSoonAsTheLastFrameShows) {
  struct Case {
    int32_t kind;
    bool stopsLooping;
    bool endsOnLastFrame;  // else once its delay has run out
  };
  for (const Case c : {Case{1858, false, false}, Case{2731, false, false}, Case{1561, true, false},
                       Case{2714, true, false}, Case{1887, false, true}, Case{2729, false, true}}) {
    jObject_Effect& e = Parent(c.kind);
    // Looping is switched on first so that a kind which clears it can be told from one which
    // leaves it alone.
    e.SetLoop(1);
    Show(e, 0, 1, 0);
    Update(e);
    EXPECT_EQ(e.inUse, 1) << c.kind;  // frame 1 of 3
    EXPECT_EQ(e.IsLoop(), c.stopsLooping ? 0 : 1) << c.kind;
    // Last frame with one tick left: only 1887 and 2729 end here, the other kinds wait for delay
    // 0.
    Show(e, 0, 2, 1);
    Update(e);
    EXPECT_EQ(e.inUse == 0, c.endsOnLastFrame) << c.kind;
    // Revives the kinds that have just ended, so the delay 0 check below can run for every case.
    e.inUse = 1;
    e.SetDelay(0);
    Update(e);
    EXPECT_EQ(e.inUse, 0) << c.kind;
  }
}

TEST_F(PlayOnceEffectsTest, FadingEndersStartTheirFadeWhenTheMotionHasPlayed) {
  for (int32_t kind : {400, 1804}) {
    jObject_Effect& e = Parent(kind);
    Show(e, 0, 2, 1);
    Update(e);
    EXPECT_EQ(e.fading, 0);
    e.SetDelay(0);
    Update(e);
    EXPECT_EQ(e.fading, 1) << kind;
    EXPECT_EQ(e.alphaStep, -20.0f);
    EXPECT_EQ(e.inUse, 1);  // the effect's own step ends it
  }
}

// The whole course takes 38 updates: 5 bring phase to 0, the 6th starts motion 1 without looping,
// the 7th moves on to looping motion 2, 30 more bring the counter to 0, and the last starts the
// fade because the last frame is then showing.
TEST_F(PlayOnceEffectsTest, TimedEffectWaitsPlaysOnceLoopsItsCountThenFades) {
  jObject_Effect& e = Parent(401);
  e.phase = 5;
  F::Counter(e) = 30;
  for (int32_t i = 0; i < 5; ++i) Update(e);
  EXPECT_EQ(e.phase, 0);
  EXPECT_EQ(e.GetMotion(), 0);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 1);
  EXPECT_EQ(e.IsLoop(), 0);
  Show(e, 1, 2, 0);
  Update(e);
  EXPECT_EQ(e.GetMotion(), 2);
  EXPECT_EQ(e.IsLoop(), 1);
  for (int32_t i = 0; i < 30; ++i) Update(e);
  EXPECT_EQ(F::Counter(e), 0);
  EXPECT_EQ(e.fading, 0);  // not at the last frame
  Show(e, 2, 2, 1);
  Update(e);
  EXPECT_EQ(e.fading, 1);
  EXPECT_EQ(e.alphaStep, -20.0f);
}

TEST_F(PlayOnceEffectsTest, MarkStandsInFrontOfItsOwner) {
  own_->SetDirection(-1);
  jObject_Effect& e = Parent(1952);
  Update(e);
  EXPECT_DOUBLE_EQ(e.GetX(), 370.0);
  EXPECT_DOUBLE_EQ(e.GetY(), 300.0);
}

TEST_F(PlayOnceEffectsTest, SparksDriftDiagonallyWhileTheirFrameRuns) {
  struct Case {
    int32_t kind;
    int8_t facing;
    double dx, dy;
  };
  // Steps are 25 per axis for 1546 to 1549 and 30 for 1550 to 1553. With the facings given, the
  // last four move the way they face: 1550 faces left and goes from (500, 300) to (470, 330).
  for (const Case c : {Case{1546, -1, 25, 25}, Case{1547, 1, 25, -25}, Case{1548, 1, -25, 25},
                       Case{1549, 1, -25, -25}, Case{1550, -1, -30, 30}, Case{1551, 1, 30, 30},
                       Case{1552, -1, -30, -30}, Case{1553, 1, 30, -30}}) {
    jObject_Effect& e = Parent(c.kind, 500.0, 300.0);
    e.SetDirection(c.facing);
    Update(e);
    EXPECT_DOUBLE_EQ(e.GetX(), 500.0 + c.dx) << c.kind;
    EXPECT_DOUBLE_EQ(e.GetY(), 300.0 + c.dy) << c.kind;
    e.SetDelay(0);
    Update(e);
    EXPECT_DOUBLE_EQ(e.GetX(), 500.0 + c.dx) << c.kind;  // no step without delay left
  }
}

}  // namespace
}  // namespace vaelmoor::test
