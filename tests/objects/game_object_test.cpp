/*
 * Checks jObject through its public fields and setters: construction, Reset, the rounding of
 * positions, motion playback and virtual dispatch. A typical test builds a motion set, attaches it
 * by raw pointer, selects a motion with SetAction and then calls Process once per tick, comparing
 * motion, frame, delay and frameDone. Motion and frame indices only mean something against the
 * attached set, so many cases also run without one. Two small subclasses keep their state in their
 * own fields to show which base operations go through the overridable methods. Tests that compare
 * time stamps install a fixed clock first and clear it at the end.
 */
#include "objects/game_object.h"

#include <gtest/gtest.h>

#include <vector>

#include "objects/object_fixtures.h"
#include "objects/round_tenth.h"
#include "platform/clock.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;

// Zero-filled memory would not pass: loop, direction, scale, drawMode, workFlagA and springDivisor
// start non-zero, and color, serverId and both links start at -1.
TEST(GameObjectTest, NewObjectHasConstructionDefaults) {
  jObject o;
  EXPECT_EQ(o.loop, 1);
  EXPECT_EQ(o.direction, 1);
  EXPECT_FLOAT_EQ(o.scale, 1.0f);
  EXPECT_FLOAT_EQ(o.angle, 0.0f);
  EXPECT_EQ(o.color, -1);
  EXPECT_EQ(o.drawMode, 1);
  EXPECT_EQ(o.serverId, -1);
  EXPECT_EQ(o.springDivisor, 100);
  EXPECT_EQ(o.linkA, -1);
  EXPECT_EQ(o.linkB, -1);
  EXPECT_EQ(o.workFlagA, 1);
  EXPECT_EQ(o.x, 0.0);
  EXPECT_EQ(o.y, 0.0);
  EXPECT_EQ(o.inUse, 0);
  EXPECT_EQ(o.sprite, nullptr);
  EXPECT_EQ(o.motionSet, nullptr);
}

TEST(GameObjectTest, ResetRestoresDefaultsAndKeepsTheDocumentedFields) {
  // Declared before the object and so destroyed after it. The object gets only the raw pointer
  // from get(), while ownership stays with this variable.
  auto set = MakeMotionSet({{u"a", {Frame(2), Frame(2)}}, {u"b", {Frame(3)}}});
  jObject o;
  o.motionSet = set.get();
  // The values below differ from what Reset writes, so a field it skipped would show up. The
  // exceptions are frame, which is already 0, and sprite, which is never set here.
  o.name.Assign(u"Slime");
  o.typeId = 7;
  o.serverId = 3;
  o.inUse = 1;
  o.active = 1;
  o.kindFlag = 1;
  o.kindState = 4;
  o.motion = 1;
  o.frame = 0;
  o.delay = 9;
  o.frameDone = 1;
  o.loop = 0;
  o.direction = -1;
  o.scale = 2.0f;
  o.angle = 45.0f;
  o.color = 0x12345678;
  o.drawMode = 2;
  o.SetPos(10.0, 20.0);
  o.timer = 5;
  o.timer2 = 6;
  o.speed = 3.0f;
  o.moveSpeed = 4.0f;
  o.accel = 1.0f;
  o.SetMoveTarget(1.0f, 2.0f, 3.0f);
  o.linkA = 5;
  o.visible = 1;
  // Fields Reset leaves alone.
  o.frameLayer = 2;
  o.springVelX = 30;
  o.springVelY = -40;
  o.SetSpawnPosition(1.23, 4.56);
  o.workD = 11;
  o.springDivisor = 50;
  o.blinkDown = 1;
  o.blinkAlpha = 200;

  o.Reset();

  EXPECT_TRUE(o.name.Empty());
  EXPECT_EQ(o.typeId, 0);
  EXPECT_EQ(o.serverId, -1);
  EXPECT_EQ(o.inUse, 0);
  EXPECT_EQ(o.active, 0);
  EXPECT_EQ(o.kindFlag, 0);
  EXPECT_EQ(o.kindState, 0);
  EXPECT_EQ(o.sprite, nullptr);
  EXPECT_EQ(o.motionSet, nullptr);
  // Motion and frame end at 0 although no motion set is attached any more.
  EXPECT_EQ(o.motion, 0);
  EXPECT_EQ(o.frame, 0);
  EXPECT_EQ(o.delay, 0);
  EXPECT_EQ(o.frameDone, 0);
  EXPECT_EQ(o.loop, 1);
  EXPECT_EQ(o.direction, 1);
  EXPECT_FLOAT_EQ(o.scale, 1.0f);
  EXPECT_FLOAT_EQ(o.angle, 0.0f);
  EXPECT_EQ(o.color, -1);
  EXPECT_EQ(o.drawMode, 1);
  EXPECT_EQ(o.x, 0.0);
  EXPECT_EQ(o.y, 0.0);
  EXPECT_EQ(o.timer, 0);
  EXPECT_EQ(o.timer2, 0);
  EXPECT_FLOAT_EQ(o.speed, 0.0f);
  EXPECT_FLOAT_EQ(o.moveSpeed, 0.0f);
  EXPECT_FLOAT_EQ(o.accel, 0.0f);
  EXPECT_EQ(o.targetActive, 0);
  EXPECT_FLOAT_EQ(o.targetZ, 0.0f);
  EXPECT_EQ(o.linkA, -1);
  EXPECT_EQ(o.visible, 0);

  // These values survive, so Reset is not the same as constructing a new object: springDivisor
  // stays at 50 instead of returning to 100. Code that reuses an object has to set these fields
  // itself if it needs other values.
  EXPECT_EQ(o.frameLayer, 2);
  EXPECT_EQ(o.springVelX, 30);
  EXPECT_EQ(o.springVelY, -40);
  EXPECT_EQ(o.spawnX, 1.23);
  EXPECT_EQ(o.spawnY, 4.56);
  EXPECT_EQ(o.workD, 11);
  EXPECT_EQ(o.springDivisor, 50);
  EXPECT_EQ(o.blinkDown, 1);
  EXPECT_EQ(o.blinkAlpha, 200);
}

TEST(GameObjectTest, SetSpeedCapsAtThirty) {
  struct Case {
    float in, stored;
  };
  // Only the upper side is limited. 45 is stored as 30, while -100 passes through unchanged, and
  // 30 and 29.9 pin the boundary.
  for (const Case& c : std::vector<Case>{
           {45.0f, 30.0f}, {30.0f, 30.0f}, {-3.0f, -3.0f}, {29.9f, 29.9f}, {-100.0f, -100.0f}}) {
    jObject o;
    o.SetSpeed(c.in);
    EXPECT_FLOAT_EQ(o.speed, c.stored) << c.in;
  }
}

TEST(GameObjectTest, RoundTenthRoundsHalfWayUpwards) {
  struct Case {
    double in, out;
  };
  // Halves go towards positive infinity, not away from zero: 2.25 is 22.5 tenths and becomes 23,
  // while -2.25 is -22.5 tenths and becomes -22, hence -2.2. Values that are not half-way go to
  // the nearest tenth, so -0.06 becomes -0.1.
  for (const Case& c : std::vector<Case>{
           {2.25, 2.3}, {-2.25, -2.2}, {-0.06, -0.1}, {10.04, 10.0}, {10.05, 10.1}, {3.96, 4.0}}) {
    EXPECT_DOUBLE_EQ(RoundTenth(c.in), c.out) << c.in;
  }
  EXPECT_FLOAT_EQ(RoundTenth(2.25f), 2.3f);
}

// The float form widens first: 0.35f is 0.349999994 and rounds down, where float intermediates
// would give 0.4; the same for -999.95f, stored as -999.950012.
TEST(GameObjectTest, RoundTenthOnAFloatRoundsTheWidenedValue) {
  struct Case {
    float in, out;
  };
  // 0.45f is also stored slightly low, as 0.449999988, and goes to 0.4. 2.25 is exact in binary,
  // so it is a true half in either width and still goes up.
  for (const Case& c : std::vector<Case>{
           {0.35f, 0.3f}, {0.45f, 0.4f}, {-999.95f, -1000.0f}, {2.25f, 2.3f}, {-2.25f, -2.2f}}) {
    EXPECT_EQ(RoundTenth(c.in), c.out) << c.in;
  }
}

TEST(GameObjectTest, PositionsAreRoundedWhereStoredAndHandedOut) {
  jObject o;
  o.SetPos(10.04, 10.05);
  EXPECT_DOUBLE_EQ(o.x, 10.0);
  EXPECT_DOUBLE_EQ(o.y, 10.1);
  // Writing the fields directly bypasses the rounding in SetPos, so the rounded results below must
  // come from the getters: 3.96 is handed out as 4.0.
  o.x = 3.96;
  o.y = -2.25;
  EXPECT_DOUBLE_EQ(o.GetX(), 4.0);
  EXPECT_DOUBLE_EQ(o.GetY(), -2.2);
  double px = 0, py = 0;
  o.GetPos(&px, &py);
  EXPECT_DOUBLE_EQ(px, 4.0);
  EXPECT_DOUBLE_EQ(py, -2.2);
  // Spawn coordinates are kept exactly as given. Rounding would have turned them into 1.2 and 4.6.
  o.SetSpawnPosition(1.23, 4.56);
  EXPECT_EQ(o.spawnX, 1.23);
  EXPECT_EQ(o.spawnY, 4.56);
}

TEST(GameObjectTest, ResetTimestampsTakesTheClock) {
  SetTestClock(5000, LocalTime{});
  jObject o;
  o.ResetTimestamps();
  EXPECT_EQ(o.createdTime, 5000u);
  EXPECT_EQ(o.prevTickTime, 5000u);
  EXPECT_EQ(o.tickTime, 5000u);
  // The test clock is installed through free functions and not on the object, so it has to be
  // removed before the test ends.
  ClearTestClock();
}

TEST(GameObjectTest, MotionAndFrameSettersRefuseOutOfRange) {
  jObject o;
  EXPECT_FALSE(o.SetMotion(0));  // no motion set
  EXPECT_FALSE(o.SetFrame(0));

  auto set = MakeMotionSet({{u"a", {Frame(1), Frame(1), Frame(1)}}, {u"empty", {}}});
  o.motionSet = set.get();
  // A motion without frames can still be selected. It is the frame setter that then refuses, even
  // for index 0.
  EXPECT_TRUE(o.SetMotion(1));
  EXPECT_FALSE(o.SetFrame(0));  // a motion without frames
  EXPECT_FALSE(o.SetMotion(2));
  EXPECT_FALSE(o.SetMotion(-1));
  // A refused index leaves the old value in place: motion is still 1 after the attempts with 2 and
  // -1.
  EXPECT_EQ(o.motion, 1);
  EXPECT_TRUE(o.SetMotion(0));
  EXPECT_TRUE(o.SetFrame(2));
  EXPECT_FALSE(o.SetFrame(3));  // equal to the frame count
  EXPECT_FALSE(o.SetFrame(-1));
  EXPECT_EQ(o.frame, 2);
}

TEST(GameObjectTest, ProcessInViewRunsProcessOnlyInView) {
  SetTestClock(100, LocalTime{});
  jObject o;  // no motion set: Process returns false
  o.SetPos(50.0, 50.0);
  // The result tells whether the object was in view, not what Process returned: without a motion
  // set Process gives false, yet this is true. The tick time of 100 shows that Process ran.
  EXPECT_TRUE(o.ProcessInView(Rect{0, 0, 200, 200}));
  EXPECT_EQ(o.tickTime, 100u);
  // With the clock now at 110, a tick time still at 100 proves that Process was skipped for the
  // rectangle that does not contain (50, 50).
  AdvanceTestClock(10);
  EXPECT_FALSE(o.ProcessInViewRect(1000, 1000, 1200, 1200));
  EXPECT_EQ(o.tickTime, 100u);
  ClearTestClock();
}

// Keeps motion and frame in its own fields, as the local player does: the base operations must
// reach them through the virtual slots.
class OwnStateObject : public jObject {
 public:
  // The base call validates the index and stores it in motion. The override then moves it to
  // ownMotion and zeroes motion, so base code that read the field instead of calling GetMotion
  // would work on motion 0.
  bool SetMotion(int32_t index) override {
    if (!jObject::SetMotion(index)) return false;
    ownMotion = index;
    motion = 0;
    return true;
  }
  int32_t GetMotion() const override { return ownMotion; }
  bool SetFrame(int32_t index) override {
    // The real motion is lent to the base field during the call, so that the index is checked
    // against the frames of that motion. Afterwards motion is restored and frame is zeroed,
    // whether or not the call succeeded.
    const int32_t saved = motion;
    motion = ownMotion;
    const bool ok = jObject::SetFrame(index);
    motion = saved;
    if (ok) ownFrame = index;
    frame = 0;
    return ok;
  }
  int32_t GetFrame() const override { return ownFrame; }
  void SetDelay(int32_t ticks) override { ownDelay = ticks; }
  int32_t GetDelay() const override { return ownDelay; }
  int32_t ownMotion = 0, ownFrame = 0, ownDelay = 0;
};

TEST(GameObjectTest, BaseOperationsGoThroughTheVirtualSlots) {
  auto set = MakeMotionSet({{u"a", {Frame(1)}}, {u"b", {Frame(4), Frame(6)}}});
  OwnStateObject o;
  o.motionSet = set.get();
  EXPECT_TRUE(o.SetAction(1));
  EXPECT_EQ(o.ownMotion, 1);
  EXPECT_EQ(o.ownFrame, 0);
  EXPECT_EQ(o.ownDelay, 4);
  EXPECT_EQ(o.motion, 0);
  // SetAction loaded the delay of 4 from the first frame. The fourth Process uses it up, moves to
  // frame 1 and loads that frame's delay of 6, all through the overrides, while the base field
  // frame still reads 0.
  for (int i = 0; i < 4; ++i) o.Process();
  EXPECT_EQ(o.ownFrame, 1);
  EXPECT_EQ(o.ownDelay, 6);
  EXPECT_EQ(o.frame, 0);
  EXPECT_TRUE(o.IsLastFrame());
}

// Kinds put their per-frame behaviour into slot 23 and keep state behind the setters: Reset and
// the four-int form must reach the overrides.
class SlotCountingObject : public OwnStateObject {
 public:
  // Does not call the base version, so no visibility test and no Process take place. It only
  // records that it was reached and with which rectangle.
  bool ProcessInView(const Rect& view) override {
    lastView = view;
    ++processInViewCalls;
    return true;
  }
  void SetScale(float value) override { ownScale = value; }
  int processInViewCalls = 0;
  Rect lastView;
  float ownScale = 0.0f;
};

TEST(GameObjectTest, ResetAndTheRectangleFormGoThroughTheirSlots) {
  SlotCountingObject o;
  // Neither starting value is one that Reset writes, so the 0 and 1.0 found afterwards can only
  // have arrived through SetDelay and SetScale.
  o.ownDelay = 9;
  o.ownScale = 3.0f;
  o.Reset();
  EXPECT_EQ(o.ownDelay, 0);
  EXPECT_FLOAT_EQ(o.ownScale, 1.0f);
  EXPECT_TRUE(o.ProcessInViewRect(5000, 6000, 5100, 6100));  // far off: only the override decides
  EXPECT_EQ(o.processInViewCalls, 1);
  EXPECT_EQ(o.lastView, (Rect{5000, 6000, 5100, 6100}));
}

TEST(GameObjectTest, LoopingMotionStepsFramesAndFlagsTheTicksTheyEnd) {
  auto set = MakeMotionSet({{u"walk", {Frame(2), Frame(2), Frame(2)}}});
  jObject o;
  o.motionSet = set.get();
  o.SetAction(0);
  EXPECT_EQ(o.frame, 0);
  EXPECT_EQ(o.delay, 2);
  // Each frame lasts two ticks. Tick 1 only counts the delay down, tick 2 ends frame 0 and already
  // shows frame 1, and tick 6 wraps from frame 2 to 0. frameDone is therefore 1 on even ticks and
  // cleared again on the next one.
  const int expectedFrames[] = {0, 1, 1, 2, 2, 0, 0, 1};
  for (int tick = 1; tick <= 8; ++tick) {
    EXPECT_TRUE(o.Process());
    EXPECT_EQ(o.frame, expectedFrames[tick - 1]) << "tick " << tick;
    EXPECT_EQ(o.frameDone, tick % 2 == 0 ? 1 : 0) << "tick " << tick;
  }
}

TEST(GameObjectTest, NonLoopingMotionStaysOnItsLastFrame) {
  auto set = MakeMotionSet({{u"die", {Frame(2), Frame(2), Frame(2)}}});
  jObject o;
  o.motionSet = set.get();
  o.SetAction(0);
  o.SetLoop(0);
  for (int tick = 1; tick <= 4; ++tick) o.Process();
  EXPECT_EQ(o.frame, 2);
  EXPECT_EQ(o.frameDone, 1);  // the last frame was entered on this tick
  o.Process();
  EXPECT_EQ(o.frameDone, 0);  // still held
  // From the sixth tick on, the last frame's delay of 2 is used up. Without looping there is no
  // next frame, so the delay stays at 0 and frameDone is raised on each further tick. For a held
  // motion the flag is not a one-time event.
  for (int tick = 0; tick < 5; ++tick) {
    o.Process();
    EXPECT_EQ(o.frame, 2);
    EXPECT_EQ(o.delay, 0);
    EXPECT_EQ(o.frameDone, 1);
    EXPECT_TRUE(o.IsLastFrame());
  }
}

TEST(GameObjectTest, SingleFrameLoopIsRewoundOntoItself) {
  // A delay of 0 ends the frame on each tick, and the only frame is followed by itself. The index
  // never changes, so frameDone is the only sign that the loop came round.
  auto set = MakeMotionSet({{u"idle", {Frame(0)}}});
  jObject o;
  o.motionSet = set.get();
  o.SetAction(0);
  for (int tick = 0; tick < 3; ++tick) {
    o.Process();
    EXPECT_EQ(o.frame, 0);
    EXPECT_EQ(o.frameDone, 1);
  }
}

TEST(GameObjectTest, SetActionOutOfRangeRewindsTheOldMotion) {
  auto set = MakeMotionSet({{u"a", {Frame(3), Frame(5)}}, {u"b", {Frame(7), Frame(8)}}});
  jObject o;
  o.motionSet = set.get();
  o.SetMotion(1);
  o.SetFrame(1);
  o.delay = 1;
  // The result does not reveal the refused index. Motion 1 is kept and restarted: frame goes back
  // to 0 and the delay is reloaded from that frame, which gives 7 instead of the leftover 1.
  EXPECT_TRUE(o.SetAction(9));
  EXPECT_EQ(o.motion, 1);
  EXPECT_EQ(o.frame, 0);
  EXPECT_EQ(o.delay, 7);
}

TEST(GameObjectTest, SetMotionByNameMatchesWholeNamesCaseSensitively) {
  auto set = MakeMotionSet(
      {{u"Stand", {Frame(1)}}, {u"Walk", {Frame(1), Frame(1)}}, {u"Walk", {Frame(1)}}});
  jObject o;
  EXPECT_FALSE(o.SetMotionByName(u"Walk"));  // no motion set
  o.motionSet = set.get();
  o.SetFrame(0);
  o.delay = 4;
  EXPECT_FALSE(o.SetMotionByName(u"walk"));
  EXPECT_FALSE(o.SetMotionByName(u"Wal"));
  EXPECT_EQ(o.motion, 0);
  // Unlike SetAction, this does not restart playback. The leftover delay of 4 survives, where a
  // restart would have loaded 1 from the new motion's first frame. A caller that wants a restart
  // has to rewind separately.
  EXPECT_TRUE(o.SetMotionByName(u"Walk"));
  EXPECT_EQ(o.motion, 1);  // the first match
  EXPECT_EQ(o.delay, 4);   // frame and delay untouched
}

TEST(GameObjectTest, ProcessWithoutFrameOnlyMovesTheTimeStamps) {
  SetTestClock(1000, LocalTime{});
  jObject o;
  o.tickTime = 900;
  o.timer = 5;
  o.timer2 = 3;
  // The old tick time of 900 moves to prevTickTime and the clock's 1000 takes its place, but the
  // timers are not counted. They stand still as long as the object has no current frame.
  EXPECT_FALSE(o.Process());
  EXPECT_EQ(o.prevTickTime, 900u);
  EXPECT_EQ(o.tickTime, 1000u);
  EXPECT_EQ(o.timer, 5);
  EXPECT_EQ(o.timer2, 3);
  ClearTestClock();
}

TEST(GameObjectTest, ProcessCountsTimersDownToZero) {
  auto set = MakeMotionSet({{u"a", {Frame(10)}}});
  jObject o;
  o.motionSet = set.get();
  o.SetAction(0);
  o.SetTimer(5);
  // A timer already at 0 stays there and does not go on to -1, while the other one counts from 5
  // to 4 in the same tick.
  o.timer2 = 0;
  o.Process();
  EXPECT_EQ(o.GetTimer(), 4);
  EXPECT_EQ(o.timer2, 0);
}

TEST(GameObjectTest, CurrentFrameLookupsFollowTheFrameLayer) {
  // frameLayer chooses between frame0, frame1 and frame2. They hold 1, -1 and 0 here, so each
  // layer gives a different answer: the second image, no image and the first image.
  MotionFrame f = Frame(1, 1, 0, 0, 321);
  f.frame1 = -1;
  f.frame2 = 0;
  auto set = MakeMotionSet({{u"a", {f}}});
  std::vector<test::DrawCall> calls;
  auto sprite = test::MakeSprite({{8, 8}, {16, 12}}, &calls);
  jObject o;
  // Without a motion set the lookups answer with null or -1, so callers have to test the result
  // before using it.
  EXPECT_EQ(o.GetCurrentFrameRec(), nullptr);
  EXPECT_EQ(o.GetCurrentSpriteFrameIndex(), -1);
  EXPECT_EQ(o.GetCurrentFrameValue(), -1);
  o.motionSet = set.get();
  o.sprite = sprite.get();
  EXPECT_EQ(o.GetCurrentFrameValue(), 321);
  EXPECT_EQ(o.GetCurrentSpriteFrame(), &sprite->frames[1]);
  Rect r;
  ASSERT_TRUE(o.GetSpriteFrameRect(&r));
  EXPECT_EQ(r, (Rect{0, 0, 16, 12}));
  o.frameLayer = 1;
  EXPECT_EQ(o.GetCurrentSpriteFrameIndex(), -1);
  EXPECT_EQ(o.GetCurrentSpriteFrame(), nullptr);
  EXPECT_FALSE(o.GetSpriteFrameRect(&r));
  o.frameLayer = 2;
  EXPECT_EQ(o.GetCurrentSpriteFrame(), &sprite->frames[0]);
  o.frameLayer = 0;
  o.sprite = nullptr;
  EXPECT_EQ(o.GetCurrentSpriteFrame(), nullptr);
  o.sprite = sprite.get();
  // The sprite has two images, so 2 is the first index out of range. The change is seen at once
  // because the object refers to the set and holds no copy of its frames.
  set->motions[0].frames[0].frame0 = 2;  // beyond the sprite's frames
  EXPECT_EQ(o.GetCurrentSpriteFrame(), nullptr);
}

TEST(GameObjectTest, HandSteppingStaysInsideTheMotion) {
  auto set = MakeMotionSet({{u"a", {Frame(1), Frame(1), Frame(1)}}, {u"none", {}}});
  jObject o;
  EXPECT_FALSE(o.NextFrame());
  EXPECT_FALSE(o.RewindMotion());
  EXPECT_FALSE(o.IsFirstFrame());
  o.motionSet = set.get();
  EXPECT_TRUE(o.IsFirstFrame());
  // A true result does not mean that the frame moved. PrevFrame at 0 and NextFrame at 2 both
  // report success, so a loop that steps until it gets false would not end.
  EXPECT_TRUE(o.PrevFrame());  // frame 0 is kept
  EXPECT_EQ(o.frame, 0);
  EXPECT_TRUE(o.NextFrame());
  EXPECT_TRUE(o.NextFrame());
  EXPECT_EQ(o.frame, 2);
  EXPECT_TRUE(o.IsLastFrame());
  EXPECT_TRUE(o.NextFrame());  // the base SetFrame keeps the last frame
  EXPECT_EQ(o.frame, 2);
  EXPECT_TRUE(o.PrevFrame());
  EXPECT_EQ(o.frame, 1);
  EXPECT_TRUE(o.RewindMotion());
  EXPECT_EQ(o.frame, 0);
  EXPECT_TRUE(o.GoToLastFrame());
  EXPECT_EQ(o.frame, 2);
  o.SetMotion(1);  // no frames
  EXPECT_FALSE(o.GoToLastFrame());
  EXPECT_FALSE(o.IsLastFrame());
  // Written directly because SetFrame refuses 0 on a motion without frames.
  o.frame = 0;
  EXPECT_TRUE(o.IsFirstFrame());  // does not look at the frame count
}

}  // namespace
}  // namespace vaelmoor
