#include <vector>

#include "gui/notice_lines.h"
#include "my_player_test_support.h"
#include "support/frame_box_hit_port_fake.h"
#include "support/object_map_port_fake.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

// A floor line at row 400 across the map (the feet stand at y 399).
class MyPlayerMovementTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    map_.AddFloor(1, 0, 2048, 400);
    player_.layer = 1;
    player_.SetPos(300.0, 399.0);
    player_.UpdateAction();
    sent_.sent.clear();
  }
  ObjectMapPortFake map_;
};

TEST_F(MyPlayerMovementTest, WalksThreePixelsAFrameAlongAFlatFloor) {
  player_.SetAction(1);
  player_.moveSpeed = 3.0f;
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 303.0);
  EXPECT_EQ(player_.y, 399.0);
  EXPECT_EQ(player_.m_bBlocked, 0);
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 306.0);
  EXPECT_EQ(player_.GetMotion(), 1);
  EXPECT_EQ(player_.m_bAirborne, 0);

  // A hit pushes the character back against its facing.
  player_.m_nHitState = 2;
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 303.0);
}

TEST_F(MyPlayerMovementTest, TheTutorialGuideHoldsOrTurnsTheCharacter) {
  player_.SetAction(1);
  player_.moveSpeed = 3.0f;
  stage_.tutorial_reverse = true;
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 297.0) << "the walk goes the other way";
  stage_.tutorial_freeze = true;
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 297.0) << "held still";
  // Held in the air: no gravity either.
  player_.SetPos(297.0, 100.0);
  player_.SetAction(4);
  player_.UpdateAction();
  EXPECT_EQ(player_.speed, 0.0f);
  EXPECT_EQ(player_.m_bAirborne, 0);
  stage_.tutorial_freeze = false;
  player_.UpdateAction();
  EXPECT_FLOAT_EQ(player_.speed, 1.4f);
}

TEST_F(MyPlayerMovementTest, AWallAheadRefusesTheStep) {
  player_.SetPos(310.0, 399.0);
  map_.SetCell(1, 330, 390, 4);  // the cell column from x 320
  player_.SetAction(1);
  player_.moveSpeed = 3.0f;
  player_.UpdateAction();
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 316.0);  // the test looks speed + 1.0 ahead: 320 is only reached now
  EXPECT_EQ(player_.m_bBlocked, 0);
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 316.0);
  EXPECT_EQ(player_.m_bBlocked, 1);
}

TEST_F(MyPlayerMovementTest, MapEdgesHoldTheCharacterInside) {
  player_.SetPos(20.0, 399.0);
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 25.0);
  EXPECT_EQ(player_.m_bBlocked, 1);
  player_.SetPos(2040.0, 399.0);
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 2023.0);
}

TEST_F(MyPlayerMovementTest, FallsUnderGravityAndLandsStanding) {
  player_.SetPos(300.0, 100.0);
  player_.SetAction(4);
  std::vector<float> speeds;
  for (int i = 0; i < 4; ++i) {
    player_.UpdateAction();
    speeds.push_back(player_.speed);
  }
  EXPECT_FLOAT_EQ(speeds[0], 1.4f);
  EXPECT_FLOAT_EQ(speeds[1], 2.8f);
  EXPECT_EQ(player_.m_bAirborne, 1);
  EXPECT_GT(player_.y, 100.0);
  for (int i = 0; i < 200 && player_.m_bAirborne != 0; ++i) player_.UpdateAction();
  EXPECT_EQ(player_.m_bAirborne, 0);
  EXPECT_GE(player_.y, 399.0);  // on the floor line's row
  EXPECT_LT(player_.y, 400.0);
  EXPECT_EQ(player_.GetMotion(), 0);
  EXPECT_EQ(player_.speed, 0.0f);
  EXPECT_EQ(player_.m_airState, 0);
}

TEST_F(MyPlayerMovementTest, GravityIsStrongerWhileHiddenAndCappedAtThirty) {
  map_.floors.clear();
  player_.SetPos(300.0, 10.0);
  player_.SetAction(24);
  player_.UpdateAction();
  EXPECT_FLOAT_EQ(player_.speed, 2.0f);  // then the hidden fall (25) keeps 2.0
  for (int i = 0; i < 30; ++i) player_.UpdateAction();
  EXPECT_EQ(player_.speed, 30.0f);
}

TEST_F(MyPlayerMovementTest, LosingTheFloorStartsTheFall) {
  map_.floors.clear();
  map_.AddFloor(1, 0, 302, 400);
  player_.SetAction(1);
  player_.moveSpeed = 3.0f;
  player_.UpdateAction();  // past the floor's end
  player_.UpdateAction();
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 4);
  EXPECT_EQ(player_.m_airState, 1);
  EXPECT_EQ(player_.m_bAirborne, 1);
}

// The air step: a jump rising at a platform stops beside the floor line at its height, a fall on
// the upper floor drops onto the lower one at that floor's wall, and the soul-warrior change
// holds the character where it is.
TEST_F(MyPlayerMovementTest, TheAirStepMeetsPlatformsLowerWallsAndTheSoulChange) {
  const auto in_the_air = [&](double x, double y, float rise) {
    player_.SetAction(4);
    player_.SetPos(x, y);
    player_.SetDirection(1);
    player_.m_bAirborne = 1;
    player_.speed = rise;
    player_.moveSpeed = 3.0f;
  };
  // Rising in a jump (act state 3) into a platform cell: one column short of its floor line.
  map_.SetCell(1, 303, 195, 2);
  map_.AddFloor(1, 302, 320, 195);
  in_the_air(300.0, 200.0, -5.0f);
  player_.m_airState = 3;
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 301.0);
  EXPECT_EQ(player_.y, 195.0);
  map_.cells.clear();

  // Falling on floor 2 with a wall of floor 1 three columns ahead: onto floor 1, straight down.
  map_.SetCell(1, 330, 100, 4);
  in_the_air(318.0, 100.0, 2.0f);
  player_.layer = 2;
  player_.m_airState = 1;
  player_.UpdateAction();
  EXPECT_EQ(player_.layer, 1);
  EXPECT_EQ(player_.x, 318.0);
  EXPECT_EQ(player_.y, 102.0);
  map_.cells.clear();

  // The soul change's first two steps hold it in the air.
  in_the_air(300.0, 100.0, 2.0f);
  player_.m_airState = 1;
  player_.m_soulState = 2;
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 300.0);
  EXPECT_EQ(player_.y, 100.0);
  player_.m_soulState = -1;
}

TEST_F(MyPlayerMovementTest, FallingBelowTheMap) {
  struct Case {
    int32_t theme;
    int32_t stage;
    bool mapMove;
  };
  const Case cases[] = {{31, 5, true}, {2, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme);
    stage_.theme = c.theme;
    stage_.stage = c.stage;
    map_.floors.clear();
    player_.SetAction(4);
    player_.SetPos(300.0, 1020.0);
    sent_.sent.clear();
    player_.UpdateAction();
    player_.UpdateAction();
    int field = 0;
    for (const auto& s : sent_.sent) {
      if (s.to != 'f') continue;
      ++field;
      EXPECT_EQ(s.bytes.size(), 28u);
      EXPECT_EQ(GetLe16(s.bytes.data() + 2), 133u);
      EXPECT_EQ(GetLe16(s.bytes.data() + 12), 31u);
      EXPECT_EQ(GetLe16(s.bytes.data() + 14), 3u);
      EXPECT_EQ(GetLe16(s.bytes.data() + 16), 6214u);
      EXPECT_EQ(GetLe16(s.bytes.data() + 18), 1032u);
      EXPECT_EQ(GetLe32(s.bytes.data() + 24), 1u);
    }
    if (c.mapMove) {
      EXPECT_EQ(field, 1);  // once, not every frame
      EXPECT_GT(player_.y, 1014.0);
    } else {
      EXPECT_EQ(field, 0);
      EXPECT_EQ(player_.GetMotion(), 0);
      EXPECT_LT(player_.y, 100.0);
    }
  }
}

}  // namespace
}  // namespace vaelmoor::test

namespace vaelmoor::test {
namespace {

TEST_F(MyPlayerMovementTest, EdgeStopTurnsBackOnceAtTheFloorsEnd) {
  map_.floors.clear();
  map_.AddFloor(1, 0, 320, 400);  // ends at column 319 of cell 9
  player_.SetPos(316.0, 399.0);
  player_.SetAction(1);
  player_.moveSpeed = 2.0f;
  player_.m_bEdgeStop = 1;
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 318.0);  // pixel 30 of the cell still has floor
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 318.0);  // the next cell has none: turned back
  EXPECT_EQ(player_.GetDirection(), -1);
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.m_bEdgeStop, 0);
  // Without the flag the character walks on over the edge.
  player_.SetDirection(1);
  player_.moveSpeed = 2.0f;
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 320.0);
}

// A walker at (300, 399) facing right and monster slot 3 with an image 80 wide, in use, linked.
class MyPlayerBlockerTest : public MyPlayerMovementTest {
 protected:
  void SetUp() override {
    MyPlayerMovementTest::SetUp();
    monsterMotions_ = MakeUniformMotionSet(1);
    monsterSprite_ = MakeSprite({{80, 50}}, &calls_);
    jObject_Monster& m = Monster(3);
    m.inUse = 1;
    m.typeId = 1060016;
    m.linkedId = 1;
    m.sprite = monsterSprite_.get();
    m.motionSet = monsterMotions_.get();
    m.SetServerId(903);
    // Body edges 52 to each side (half the image and 12): 308 .. 412.
    m.SetPos(360.0, 399.0);
    player_.SetAction(1);
    player_.moveSpeed = 3.0f;
    MainNoticeLines = CNoticeLines{};
  }
  jObject_Monster& Monster(int i) { return (*pools_.monsters)[static_cast<size_t>(i)]; }

  std::vector<DrawCall> calls_;
  std::unique_ptr<jMotionSet> monsterMotions_;
  std::unique_ptr<jSprite> monsterSprite_;
  FrameBoxHitPortFake boxes_;
  StringTableFixture strings_{{1090084}};
};

TEST_F(MyPlayerBlockerTest, ABlockingMonsterStopsTheWalkAtItsBody) {
  player_.UpdateAction();
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 306.0);
  player_.UpdateAction();  // 306 -> 309 enters the body at 308
  EXPECT_EQ(player_.x, 306.0);
  EXPECT_EQ(player_.y, 399.0);
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 306.0) << "every frame's step is taken back";

  // From inside the body (since an earlier frame) it is not pushed out.
  player_.SetPos(330.0, 399.0);
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 333.0);
}

TEST_F(MyPlayerBlockerTest, OnlyLinkedBlockerKindsInUseStopTheCharacter) {
  struct Case {
    const char* name;
    int32_t kind;
    int32_t linked;
    uint8_t inUse;
    bool stops;
  };
  const Case cases[] = {
      {"1060009", 1060009, 1, 1, true},     {"1060010", 1060010, 1, 1, true},
      {"1060030", 1060030, 5, 1, true},     {"1000033", 1000033, 1, 1, true},
      {"not linked", 1060016, 0, 1, false}, {"other kind", 1060011, 1, 1, false},
      {"slot free", 1060016, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Monster(3).typeId = c.kind;
    Monster(3).linkedId = c.linked;
    Monster(3).inUse = c.inUse;
    player_.SetPos(306.0, 399.0);
    player_.UpdateAction();
    EXPECT_EQ(player_.x, c.stops ? 306.0 : 309.0);
  }
}

TEST_F(MyPlayerBlockerTest, PassingTheWallGoesBackToTheStartPointWithANotice) {
  player_.SetPos(306.0, 399.0);
  player_.m_bPassWall = 1;
  player_.SetAction(14);  // a slide keeps the wall flag that stand, walk and run clear
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 306.0);
  EXPECT_EQ(player_.m_bPassWall, 0);
  ASSERT_EQ(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.GetLine(0)), u"T1090084");
  EXPECT_EQ(MainNoticeLines.GetLineColour(0) & 0xFFFFFFu, 0xFA3232u);
  EXPECT_EQ(MainNoticeLines.GetLineLife(0), 1000);
}

TEST_F(MyPlayerBlockerTest, TheWallMonsterOfTheEventMapsIsEightyPixelsWide) {
  // Kind 1000033 only: its own band of 40 each side is the wall, on the event maps only.
  Monster(3).typeId = 1000033;
  Monster(3).linkedId = 1;
  Monster(3).sprite = nullptr;  // no image: the blocking body is only its 12 pixels
  struct Case {
    int32_t theme, stage;
    double stopsAt;
  };
  // The band starts at 320; the body without an image at 348.
  for (const Case& c : {Case{10, 33, 318.0}, Case{11, 44, 318.0}, Case{10, 35, 345.0}}) {
    SCOPED_TRACE(c.theme * 100 + c.stage);
    stage_.theme = c.theme;
    stage_.stage = c.stage;
    player_.SetPos(312.0, 399.0);
    for (int i = 0; i < 15; ++i) player_.UpdateAction();
    EXPECT_EQ(player_.x, c.stopsAt);
  }
  // The wall flag lets the character through the band once.
  stage_.theme = 10;
  stage_.stage = 33;
  player_.SetPos(318.0, 399.0);
  player_.m_bPassWall = 1;
  player_.SetAction(14);
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 321.0);
  EXPECT_EQ(player_.m_bPassWall, 0);
}

TEST_F(MyPlayerBlockerTest, TheStepOfABlockedMoveIsThePushOfTheFirstBlocker) {
  struct Case {
    const char* name;
    int32_t result, push;
    double x;
  };
  Monster(3).linkedId = 0;  // only the box test of the move
  for (const Case& c : {Case{"back", 2, 4, 296.0}, Case{"on", 3, 7, 307.0},
                        Case{"free", 1, 9, 303.0}, Case{"top", 5, 9, 303.0}}) {
    SCOPED_TRACE(c.name);
    boxes_.blocks[903] = {c.result, c.push};
    player_.SetPos(300.0, 399.0);
    player_.UpdateAction();
    EXPECT_EQ(player_.x, c.x);
    EXPECT_EQ(player_.y, 399.0);
  }
  // Only the blocker kinds in use are asked, the first block ends the scan.
  boxes_.blocks = {{903, {2, 1}}, {904, {3, 5}}};
  Monster(5).inUse = 1;
  Monster(5).typeId = 1060010;
  Monster(5).SetServerId(904);
  Monster(7).inUse = 1;
  Monster(7).typeId = 2000001;
  Monster(7).SetServerId(905);
  boxes_.asked_blockers.clear();
  boxes_.asked_steps.clear();
  player_.SetPos(300.0, 399.0);
  player_.UpdateAction();
  EXPECT_EQ(player_.x, 299.0);
  EXPECT_EQ(boxes_.asked_blockers, (std::vector<int32_t>{903}));
  // The test is asked with the step about to be taken.
  EXPECT_EQ(boxes_.asked_steps, (std::vector<float>{3.0f}));
}

TEST(WeaponTypeTest, BandsOfTheWeaponItemIds) {
  const std::pair<int32_t, int32_t> cases[] = {{8010000, -1},  {8010001, 1},   {8040000, 4},
                                               {7929999, 16},  {18039605, 11}, {18039606, -1},
                                               {17959999, 22}, {0, -1}};
  for (const auto& [id, type] : cases) EXPECT_EQ(GetWeaponTypeByItemId(id), type) << id;
}

}  // namespace
}  // namespace vaelmoor::test
