/*
 * Drives one NPC frame by frame against fake map, pool, script, stage and quest mark ports and
 * checks its speech, chat, quest mark, roaming, falling and drawing. The fixture stands it on a
 * flat floor; a test picks a behaviour through kindState and then calls Update for the behaviour
 * alone, or Process, which also advances the speech timer and the motion. Random draws come from
 * the shared CRT generator, so seeding it makes them repeatable. Feet rest one pixel above a floor
 * line: the floor at 500 holds the NPC at 499.
 */
#include "objects/npc_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/screen_size.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "support/map_location_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_script_port_fake.h"
#include "support/quest_mark_port_fake.h"

namespace vaelmoor {
namespace {

using test::Frame;
using test::MakeMotionSet;
using test::MotionSpec;

// A seed whose first rand() % mod is 0, so a one-in-mod draw happens on the next call.
uint32_t SeedForHit(int32_t mod) {
  // The search leaves the generator one draw past the hit, so a caller has to seed again with the
  // returned value before the update it wants to steer.
  for (uint32_t seed = 1;; ++seed) {
    CrtSrand(seed);
    if (CrtRand() % mod == 0) return seed;
  }
}

// Delegates to the flat map but gives a 5-pixel roaming probe a chosen drop.
class DropMapPort final : public ObjectMapPort {
 public:
  // Construction installs this port in place of the flat fake and destruction puts the fake back,
  // so an instance must not outlive the fake it wraps.
  explicit DropMapPort(test::ObjectMapPortFake& flat) : flat_(flat) { SetObjectMapPort(this); }
  ~DropMapPort() override { SetObjectMapPort(&flat_); }
  bool HasMapView() override { return flat_.HasMapView(); }
  int32_t GetTileAttribute(int32_t l, int32_t x, int32_t y) override {
    return flat_.GetTileAttribute(l, x, y);
  }
  bool IsOnFloorLine(int32_t l, double x, double y) override {
    return flat_.IsOnFloorLine(l, x, y);
  }
  ObjectFloorStep StepOnFloor(int32_t l, double x, double y, float s, int8_t d) override {
    ObjectFloorStep step = flat_.StepOnFloor(l, x, y, s, d);
    // The step length is what tells the roaming probe from a real step. The roaming test walks at
    // speed 1, so its own steps keep the flat map's result.
    if (s == 5.0f) step.dy = probe_drop;
    return step;
  }
  ObjectFloorStep StepOnFloors(double x, double y, int8_t d, int32_t n, bool walls) override {
    return flat_.StepOnFloors(x, y, d, n, walls);
  }
  ObjectFloorStep StepOnFloorsEx(int32_t l, double x, double y, int8_t d, int32_t n,
                                 bool walls) override {
    return flat_.StepOnFloorsEx(l, x, y, d, n, walls);
  }
  double GetFallDistance(int32_t l, double x, double y, float m) override {
    return flat_.GetFallDistance(l, x, y, m);
  }
  Rect GetWorldRect() override { return flat_.GetWorldRect(); }
  Rect GetViewRect() override { return flat_.GetViewRect(); }
  bool GetCellFloorHeight(int32_t l, int32_t c, int32_t r, int32_t p, int32_t* h) override {
    return flat_.GetCellFloorHeight(l, c, r, p, h);
  }
  float probe_drop = 0.0f;

 private:
  test::ObjectMapPortFake& flat_;
};

class NpcObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetObjectsState();
    CrtSrand(1);
    // Motions 0 stand, 1 action, 2 walk, 3 jump, 4 fall: two frames of delay 2 each.
    motions_ = test::MakeUniformMotionSet(5);
    marks_.motion_set = mark_motions_.get();
    npc_.motionSet = motions_.get();
    npc_.inUse = 1;
    npc_.typeId = 4300001;
    npc_.layer = 1;
    npc_.workFlagC = 1;
    npc_.SetAction(0);
    map_.AddFloor(1, 0, 2048, 500);
    PlaceAt(400.0, 499.0);
  }
  void TearDown() override {
    CrtSrand(1);
    ResetObjectsState();
  }

  void PlaceAt(double x, double y) {
    // The spawn point moves along with the NPC, since roaming measures its range from there; a
    // test that wants the two apart calls SetPos alone.
    npc_.SetPos(x, y);
    npc_.SetSpawnPosition(x, y);
  }

  test::ObjectMapPortFake map_;
  test::ObjectPoolPortFake pools_;
  test::MapLocationPortFake stage_;
  test::ObjectScriptPortFake scripts_;
  test::QuestMarkPortFake marks_;
  // The motion sets are declared before npc_, so they are destroyed after it; the NPC is handed a
  // bare pointer and does not own them.
  std::unique_ptr<jMotionSet> motions_;
  std::unique_ptr<jMotionSet> mark_motions_ =
      MakeMotionSet({{u"show", {Frame(1), Frame(1)}}, {u"close", {Frame(1), Frame(1)}}});
  jObject_NPC npc_;
};

TEST_F(NpcObjectTest, NewLineFadesInOverTenFramesAndLastsTwoHundredFiftyFrames) {
  pools_.scene = false;  // no behaviour: only the speech timer runs
  npc_.SetSpeech(u"hello");
  EXPECT_EQ(npc_.speechTicks, 250);
  EXPECT_FLOAT_EQ(npc_.speechAlpha, 0.0f);
  for (int frame = 1; frame <= 10; ++frame) {
    ASSERT_TRUE(npc_.Process());
    EXPECT_NEAR(npc_.speechAlpha, frame * 0.1f, 1e-5f) << "frame " << frame;
  }
  EXPECT_FLOAT_EQ(npc_.speechAlpha, 1.0f);
  for (int frame = 11; frame <= 250; ++frame) npc_.Process();
  EXPECT_EQ(npc_.speechText[0], u'h');
  // Update 250 still shows the text; it takes update 251 to clear it.
  npc_.Process();
  EXPECT_EQ(npc_.speechText[0], 0);
  EXPECT_EQ(npc_.speechTicks, 0);
}

TEST_F(NpcObjectTest, LineNeverRunsOutOnThemeOneStageNinety) {
  pools_.scene = false;
  stage_.theme = 1;
  stage_.stage = 90;
  npc_.SetSpeech(u"hello");
  // 1000 frames are four times a line's normal life, and the counter has not moved from 250.
  for (int frame = 0; frame < 1000; ++frame) npc_.Process();
  EXPECT_EQ(npc_.speechTicks, 250);
  EXPECT_EQ(npc_.speechText[0], u'h');
}

TEST_F(NpcObjectTest, ChatAnswerIsCutToTheLineCapacity) {
  npc_.chatScriptPath = "./script/chat.luc";
  scripts_.chat_line = std::u16string(300, u'x');
  // SeedForHit runs first as the argument, then CrtSrand rewinds to its result, so the update's
  // first draw modulo 500 is 0 and the chat happens.
  CrtSrand(SeedForHit(500));  // kindState 0: the chat draw is the update's first
  npc_.Update();
  ASSERT_EQ(scripts_.chat_calls.size(), 1u);
  EXPECT_EQ(scripts_.chat_calls[0].first, "./script/chat.luc");
  EXPECT_EQ(scripts_.chat_calls[0].second, 4300001);
  // Building the string from data() stops at the first zero, so this also checks that the 255 kept
  // characters are followed by a terminator.
  EXPECT_EQ(std::u16string(npc_.speechText.data()), std::u16string(255, u'x'));
  EXPECT_EQ(npc_.speechTicks, 250);
  EXPECT_FLOAT_EQ(npc_.speechAlpha, 0.0f);
}

TEST_F(NpcObjectTest, ChatNeedsAPathAQuietNpcAndANonEmptyAnswer) {
  const uint32_t seed = SeedForHit(500);
  // The same seed is set before each of the three updates, so the chat draw hits each time and a
  // missing call can be put down to the condition under test instead of to chance.
  CrtSrand(seed);
  npc_.Update();  // no chat script
  EXPECT_TRUE(scripts_.chat_calls.empty());

  npc_.chatScriptPath = "chat.luc";
  npc_.speechTicks = 1;  // still speaking
  CrtSrand(seed);
  npc_.Update();
  EXPECT_TRUE(scripts_.chat_calls.empty());

  npc_.speechTicks = 0;
  CrtSrand(seed);
  npc_.Update();  // an empty answer keeps the NPC silent
  EXPECT_EQ(scripts_.chat_calls.size(), 1u);
  EXPECT_EQ(npc_.speechTicks, 0);
}

TEST_F(NpcObjectTest, QuestMarkChangesOnlyAfterARemoval) {
  npc_.SetQuestMark(0);
  ASSERT_NE(npc_.questMark, nullptr);
  EXPECT_EQ(npc_.questMark->workD, 0);
  npc_.SetQuestMark(1);  // a mark is attached: nothing changes
  // The port was asked once, so the second call stopped before requesting a mark.
  EXPECT_EQ(marks_.kinds, std::vector<int32_t>({0}));
  EXPECT_EQ(npc_.questMark->workD, 0);
  npc_.SetQuestMark(-1);
  EXPECT_EQ(npc_.questMark, nullptr);
  npc_.SetQuestMark(1);
  ASSERT_NE(npc_.questMark, nullptr);
  EXPECT_EQ(npc_.questMark->workD, 1);
  npc_.ShowQuestMark(false);
  EXPECT_EQ(npc_.questMark, nullptr);
  npc_.ShowQuestMark(true);
  // Showing the mark again asks for kind 0, although the mark removed before it was kind 1.
  EXPECT_EQ(marks_.kinds, std::vector<int32_t>({0, 1, 0}));
}

TEST_F(NpcObjectTest, ClosingQuestMarkRemovesItselfAfterItsLastFrame) {
  npc_.SetQuestMark(2);
  ASSERT_NE(npc_.questMark, nullptr);
  npc_.Process();
  EXPECT_EQ(npc_.questMark->IsLoop(), 1);  // the showing motion loops
  // Motion 1 is the closing one. The NPC's own Process advances the attached mark and drops it
  // when it has finished; the cap of 10 keeps a mark that stays from hanging the test.
  npc_.questMark->SetAction(1);
  int frames = 0;
  while (npc_.questMark && frames < 10) {
    npc_.Process();
    ++frames;
  }
  EXPECT_EQ(npc_.questMark, nullptr);
  EXPECT_EQ(frames, 3);  // it notices its last frame on the update after reaching it
  npc_.SetQuestMark(0);
  // Reset has to drop a mark that is still showing, not just a closing one.
  npc_.Reset();
  EXPECT_EQ(npc_.questMark, nullptr);
}

TEST_F(NpcObjectTest, NpcWithoutStandingMotionWalksAtBaseSpeed) {
  // Empty frame lists stand for missing motions. Assigning motions_ frees the fixture's set, so
  // the NPC must be pointed at the new one before its next update.
  motions_ = MakeMotionSet({{u"stand", {}}, {u"act", {}}, {u"walk", {Frame(2), Frame(2)}}});
  npc_.motionSet = motions_.get();
  npc_.kindState = 2;
  npc_.baseSpeed = 1.5f;
  npc_.roamRange = 100;
  npc_.Update();
  EXPECT_EQ(npc_.GetMotion(), 2);
  EXPECT_FLOAT_EQ(npc_.moveSpeed, 1.5f);
  npc_.Process();
  npc_.Process();
  EXPECT_EQ(npc_.GetMotion(), 2);
  // 400 + 2 * 1.5: the two Process calls each take a step, while the Update that switched to
  // walking took none.
  EXPECT_DOUBLE_EQ(npc_.GetX(), 403.0);
}

TEST_F(NpcObjectTest, FallingGainsGravityUpToThirtyAndLeavingTheBottomReappearsAtTheTop) {
  map_.floors.clear();
  npc_.SetPos(400.0, 100.0);
  std::vector<float> speeds;
  for (int frame = 0; frame < 25; ++frame) {
    npc_.Update();
    speeds.push_back(npc_.speed);
  }
  // Each update adds 1.4: 1.4 after the first and 14 after the tenth. The 25th would reach 35 and
  // is held at 30.
  EXPECT_NEAR(speeds[0], 1.4f, 1e-5f);
  EXPECT_NEAR(speeds[9], 14.0f, 1e-4f);
  EXPECT_FLOAT_EQ(speeds[24], 30.0f);
  EXPECT_EQ(npc_.workFlagD, 1);

  npc_.SetPos(400.0, 1020.0);
  npc_.Update();
  EXPECT_DOUBLE_EQ(npc_.GetY(), 0.0);
}

TEST_F(NpcObjectTest, WalkingOffAnEdgeJumpsWithAJumpMotionOrFallsAndLandsCleared) {
  struct Case {
    int32_t kind_state;
    bool jumps;
  };
  for (const Case c : {Case{3, true}, Case{2, false}}) {
    SCOPED_TRACE(c.kind_state);
    // The fixture's floor has to go, as it spans the edge and would carry the NPC past it.
    map_.floors.clear();
    map_.AddFloor(1, 0, 402, 500);   // ends two pixels ahead
    map_.AddFloor(1, 0, 2048, 560);  // the floor below
    PlaceAt(400.0, 499.0);
    npc_.kindState = c.kind_state;
    npc_.baseSpeed = npc_.moveSpeed = 1.5f;
    // The range is wide enough that the NPC reaches the edge without turning back. Speed, request,
    // motion and position are set again because the first case leaves the NPC on the lower floor.
    npc_.roamRange = 500;
    npc_.direction = 1;
    npc_.speed = 0.0f;
    npc_.jumpRequest = 0;
    npc_.SetAction(2);
    bool saw_jump = false, saw_request = false;
    for (int frame = 0; frame < 60; ++frame) {
      npc_.Update();
      saw_jump |= npc_.GetMotion() == 3;
      saw_request |= npc_.jumpRequest == 1;
    }
    // Both cases raise the request; only kind state 3 answers it with the jump motion.
    EXPECT_TRUE(saw_request);
    EXPECT_EQ(saw_jump, c.jumps);
    // Being on a floor line is not enough, as the upper floor would pass too; a Y beyond 520 shows
    // it landed on the one at 560.
    EXPECT_TRUE(map_.IsOnFloorLine(1, npc_.GetX(), npc_.GetY() + 1.0)) << npc_.GetY();
    EXPECT_GT(npc_.GetY(), 520.0);
    EXPECT_EQ(npc_.speed, 0.0f);
    EXPECT_EQ(npc_.workFlagD, 0);
    EXPECT_EQ(npc_.jumpRequest, 0);
  }
}

TEST_F(NpcObjectTest, RoamingTurnsAtDropsBeyondTheTypesLimit) {
  struct Case {
    int32_t type_id;
    float drop;
    int8_t facing_after;
  };
  DropMapPort drops(map_);
  // For type 4300001 a drop of 3 turns the NPC and one of 2 does not. Type 4900001 still walks on
  // at 3, and type 4915011 turns at 3.5.
  for (const Case c : {Case{4300001, 3.0f, -1}, Case{4900001, 3.0f, 1}, Case{4300001, 2.0f, 1},
                       Case{4915011, 3.5f, -1}}) {
    SCOPED_TRACE(c.type_id);
    drops.probe_drop = c.drop;
    npc_.typeId = c.type_id;
    npc_.kindState = 2;
    npc_.baseSpeed = npc_.moveSpeed = 1.0f;
    npc_.roamRange = 500;
    npc_.direction = 1;
    npc_.SetAction(2);
    PlaceAt(400.0, 499.0);
    // Seeding per case gives them the same draws, so a difference in facing comes from the type
    // and the drop.
    CrtSrand(1);
    npc_.Update();
    EXPECT_EQ(npc_.direction, c.facing_after);
  }
}

TEST_F(NpcObjectTest, RoamingBeyondTheRangeFacesBackToTheSpawnPoint) {
  npc_.kindState = 2;
  npc_.baseSpeed = npc_.moveSpeed = 1.0f;
  npc_.roamRange = 50;
  npc_.direction = 1;
  npc_.SetAction(2);
  npc_.SetSpawnPosition(400.0, 499.0);
  // 451 is 51 from the spawn point, one past the range of 50; 349 below is the same distance on
  // the other side.
  npc_.SetPos(451.0, 499.0);
  npc_.Update();
  EXPECT_EQ(npc_.direction, -1);
  const double turned_at = npc_.GetX();
  npc_.Update();
  EXPECT_LT(npc_.GetX(), turned_at);
  npc_.SetPos(349.0, 499.0);
  npc_.Update();
  EXPECT_EQ(npc_.direction, 1);
}

TEST_F(NpcObjectTest, WallAheadStopsTheGroundStepAndTurnsTheRoamer) {
  map_.SetCell(1, 420, 480, 4);  // the cell right of x = 416, at the feet's row
  npc_.kindState = 2;
  npc_.baseSpeed = npc_.moveSpeed = 1.0f;
  npc_.roamRange = 500;
  npc_.direction = 1;
  npc_.SetAction(2);
  PlaceAt(415.5, 499.0);
  // A full step would end at 416.5, inside the wall cell, so X stays where it was. The turn is
  // checked after Update, which runs the roaming.
  npc_.StepOnGround();
  EXPECT_DOUBLE_EQ(npc_.GetX(), 415.5);
  npc_.Update();
  EXPECT_EQ(npc_.direction, -1);
}

TEST_F(NpcObjectTest, StaticNpcRepeatsItsStandingMotionForever) {
  npc_.kindState = 0;
  for (int frame = 0; frame < 600; ++frame) {
    npc_.Process();
    ASSERT_EQ(npc_.GetMotion(), 0);
  }
  EXPECT_EQ(npc_.IsLoop(), 1);
}

TEST_F(NpcObjectTest, IdlingNpcPlaysItsActionOnceAndStandsAgain) {
  npc_.kindState = 1;
  bool acted = false;
  // The action starts on a random draw, so the loop waits up to 400 frames; the seed from SetUp
  // keeps the wait the same on each run.
  for (int frame = 0; frame < 400 && !acted; ++frame) {
    npc_.Process();
    acted = npc_.GetMotion() == 1;
  }
  ASSERT_TRUE(acted);
  for (int frame = 0; frame < 5; ++frame) npc_.Process();
  EXPECT_EQ(npc_.GetMotion(), 0);
}

TEST_F(NpcObjectTest, ActionHoldersStayOnTheirLastFrame) {
  npc_.kindState = 1;
  npc_.typeId = 4300105;
  npc_.SetAction(1);
  for (int frame = 0; frame < 10; ++frame) npc_.Process();
  EXPECT_EQ(npc_.GetMotion(), 1);
  // The motion has two frames, so index 1 is the last. Another type would be standing again by
  // now, as the test above shows.
  EXPECT_EQ(npc_.GetFrame(), 1);
}

TEST_F(NpcObjectTest, NoSceneMeansNoMovementButProcessGoesOn) {
  pools_.scene = false;
  map_.floors.clear();
  EXPECT_FALSE(npc_.Update());
  EXPECT_TRUE(npc_.Process());
  // With the floor gone the NPC would fall if it moved at all, so an unchanged Y shows the
  // behaviour was skipped.
  EXPECT_DOUBLE_EQ(npc_.GetY(), 499.0);
  npc_.motionSet = nullptr;
  EXPECT_FALSE(npc_.Process());
}

TEST_F(NpcObjectTest, DrawsOnScreenOnlyAndIgnoresTheColourArgument) {
  std::vector<test::DrawCall> calls;
  auto sprite = test::MakeSprite({{40, 60}}, &calls);
  npc_.sprite = sprite.get();
  npc_.color = -1;
  npc_.SetPos(100.0, 200.0);
  npc_.Draw(Rect{0, 0, 800, 600}, 0x12345678);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].x, 100 - 20);  // the image is centred on the position
  EXPECT_EQ(calls[0].y, 200 - 30);
  EXPECT_EQ(calls[0].colour, 0xFFFFFFFFu);
  // At this X the 40-pixel image starts 100 pixels beyond the right edge of the screen, so the
  // list of calls does not grow.
  npc_.SetPos(100.0 + GetScreenWidth() + 20.0, 200.0);
  npc_.Draw(Rect{0, 0, 800, 600}, -1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(NpcObjectTest, FallingNpcLandsOnTheOtherLayersFloorAndTakesThatLayer) {
  map_.floors.clear();
  map_.AddFloor(2, 0, 2048, 520);
  npc_.SetPos(400.0, 499.0);
  npc_.layer = 1;
  for (int frame = 0; frame < 40 && npc_.layer == 1; ++frame) npc_.Update();
  EXPECT_EQ(npc_.layer, 2);
  // The loop above stops as soon as the layer changes; a few more updates let the NPC settle on
  // the floor.
  for (int frame = 0; frame < 5; ++frame) npc_.Update();
  EXPECT_TRUE(map_.IsOnFloorLine(2, npc_.GetX(), npc_.GetY() + 1.0)) << npc_.GetY();
  EXPECT_EQ(npc_.workFlagD, 0);
}

}  // namespace
}  // namespace vaelmoor
