/*
 * Checks the player's action state: its own property accessors, the skill-use serial, the choice
 * of motion and the per-frame UpdateAction. Most tests enter a motion with SetAction, set the
 * fields its handler reads, run single frames and look at the motion that results. SetAction
 * clears state as it enters a motion, so fields under test are set after it. The fixture's fakes
 * supply the scene and record what is sent and which skill uses are noted.
 */
#include <string>

#include "my_player_test_support.h"

namespace vaelmoor::test {
namespace {

using MyPlayerActionTest = MyPlayerTest;

// The player keeps its own direction, scale, angle and frame-done values beside the base object's
// fields. The accessors work on the own copies, so code that reads the base fields directly still
// sees the defaults, such as direction 1 after SetDirection(-1).
TEST_F(MyPlayerActionTest, OwnCopiesOfTheBasePropertiesLeaveTheBaseFieldsAlone) {
  jObject_MyPlayer fresh;
  EXPECT_EQ(fresh.IsLoop(), 0);  // not shown until the scene sets it
  EXPECT_EQ(fresh.GetDirection(), 1);
  fresh.SetDirection(-1);
  fresh.SetScale(1.37f);
  fresh.SetAngle(-12.5f);
  fresh.SetFrameDone(1);
  EXPECT_EQ(fresh.GetDirection(), -1);
  EXPECT_EQ(fresh.direction, 1);
  EXPECT_EQ(fresh.GetScale(), 1.37f);
  EXPECT_EQ(fresh.scale, 1.0f);
  EXPECT_EQ(fresh.GetAngle(), -12.5f);
  EXPECT_EQ(fresh.IsFrameDone(), 1);
  EXPECT_EQ(fresh.frameDone, 0);
  // Without a motion set the checked setters refuse.
  EXPECT_FALSE(fresh.SetMotion(0));
  EXPECT_FALSE(fresh.SetFrame(0));
  EXPECT_FALSE(fresh.LoadFrameDelay());
  EXPECT_EQ(fresh.GetDelay(), 0);

  // The fixture's motion set ends at motion 31, and that motion has frames 0 and 1. A refused
  // setter leaves the earlier value in place.
  EXPECT_TRUE(player_.SetMotion(31));
  EXPECT_FALSE(player_.SetMotion(32));
  EXPECT_EQ(player_.GetMotion(), 31);
  EXPECT_EQ(player_.motion, 0);
  EXPECT_TRUE(player_.SetFrame(1));
  EXPECT_FALSE(player_.SetFrame(2));
  EXPECT_EQ(player_.GetFrame(), 1);
  player_.SetTimer(7);
  EXPECT_EQ(player_.m_statusTimer, 7);
  EXPECT_EQ(player_.timer, 0);
}

// Out-of-range reads return a fixed value, -1 for the skill parameters and 0 for the result flags,
// and out-of-range writes are dropped. An unset parameter slot inside the table reads 65535, so it
// can be told from a bad index.
TEST_F(MyPlayerActionTest, IndexedAccessorsIgnoreIndexesOutsideTheirTables) {
  EXPECT_EQ(player_.GetSkillParamB(6), -1);
  EXPECT_EQ(player_.GetSkillParamB(-1), -1);
  EXPECT_EQ(player_.GetSkillParamA(6), -1);
  // SetLinkedId writes the table that GetSkillParamB reads; slots 0 to 5 are valid, so 6 and -1
  // must change nothing.
  player_.SetLinkedId(2, 77);
  player_.SetLinkedId(6, 5);
  player_.SetLinkedId(-1, 5);
  EXPECT_EQ(player_.GetSkillParamB(2), 77);
  EXPECT_EQ(player_.GetSkillParamB(5), 65535);
  player_.SetResultFlag(3, 1);
  player_.SetResultFlag(5, 9);
  player_.SetResultFlag(-1, 9);
  EXPECT_EQ(player_.GetResultFlag(3), 1);
  EXPECT_EQ(player_.GetResultFlag(5), 0);
  EXPECT_EQ(player_.GetResultFlag(-1), 0);
  // 19 is the last slot of the hold table, and 20 is the first index that must be ignored.
  player_.SetFrameHold(20, 3);
  player_.SetFrameHold(19, 3);
  EXPECT_EQ(player_.m_frameHolds[19], 3);
}

TEST_F(MyPlayerActionTest, LinkedNameKeepsThirtyOneCharacters) {
  const std::u16string forty(40, u'n');
  player_.SetLinkedName(forty, 12);
  EXPECT_EQ(player_.GetLinkedName(), std::u16string(31, u'n'));
  EXPECT_EQ(player_.GetLinkedNameId(), 12);
  // A shorter name must replace the longer one completely, with none of the 31 earlier characters
  // left behind it.
  player_.SetLinkedName(u"ab", 3);
  EXPECT_EQ(player_.GetLinkedName(), u"ab");
}

TEST_F(MyPlayerActionTest, SkillIdUseSerialWrapsToZeroAfterAThousand) {
  EXPECT_EQ(player_.m_skillUseSerial, 0);  // Reset's SetSkillId(0) took it from -1
  player_.m_nUseSkillId = 2011;
  // The serial runs from 0 to 1000 inclusive: a thousand calls take it from 0 to 1000, and the
  // next one wraps it to 0 instead of 1001.
  for (int i = 0; i < 1000; ++i) player_.SetSkillId(5);
  EXPECT_EQ(player_.m_skillUseSerial, 1000);
  player_.SetSkillId(6);
  EXPECT_EQ(player_.m_skillUseSerial, 0);
  EXPECT_EQ(player_.GetSkillId(), 6);
  EXPECT_EQ(player_.GetSkillIdAgain(99), 6);
  ASSERT_FALSE(own_.skill_uses.empty());
  // The record pairs m_nUseSkillId with the serial after its step. The id passed to SetSkillId,
  // here 6, is not part of it.
  EXPECT_EQ(own_.skill_uses.back(), std::make_pair(2011, 0));
  // The one-shot skip records nothing and advances nothing.
  const size_t uses = own_.skill_uses.size();
  player_.m_skipSkillRecord = 1;
  player_.SetSkillId(7);
  EXPECT_EQ(player_.m_skillUseSerial, 0);
  EXPECT_EQ(own_.skill_uses.size(), uses);
  EXPECT_EQ(player_.m_skipSkillRecord, 0);
}

TEST_F(MyPlayerActionTest, PreconditionsSkipTheWholeFrame) {
  struct Case {
    const char* name;
    bool scene;
    int32_t skill;
    int16_t effectA;
    int16_t effectB;
    int8_t level;
  };
  // Each row breaks exactly one precondition, so a failing row names the test that was lost. Only
  // -1 is used as the bad value, since 0 counts as valid.
  const Case cases[] = {
      {"no scene", false, 0, 0, 0, 1},    {"skill -1", true, -1, 0, 0, 1},
      {"effect A -1", true, 0, -1, 0, 1}, {"effect B -1", true, 0, 0, -1, 1},
      {"level -1", true, 0, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every field is written again for each row, because the same player runs through all cases
    // and would otherwise carry over the previous row's bad value.
    pools_.scene = c.scene;
    player_.m_nUseSkillId = c.skill;
    player_.m_effectKind = c.effectA;
    player_.m_effectKind2 = c.effectB;
    player_.m_cUseSkillLevel = c.level;
    player_.SetPos(300.0, 200.0);
    player_.moveSpeed = 3.0f;  // would be reported
    player_.SetAction(1);
    player_.SetFrame(1);
    EXPECT_FALSE(player_.UpdateAction());
    EXPECT_EQ(player_.x, 300.0);
    EXPECT_EQ(player_.GetMotion(), 1);
    EXPECT_EQ(player_.GetFrame(), 1);
    EXPECT_EQ(player_.m_fSentMoveSpeed, 0.0f);
    EXPECT_TRUE(sent_.sent.empty());
  }
  pools_.scene = true;
  player_.m_nUseSkillId = 0;
  player_.m_effectKind = player_.m_effectKind2 = 0;
  player_.m_cUseSkillLevel = 0;  // zero passes every test
  EXPECT_TRUE(player_.UpdateAction());
}

TEST_F(MyPlayerActionTest, ChooseMoveMotionPicksWalkRunOrKeepsTheMotion) {
  struct Case {
    float speed;
    uint8_t soul;
    int32_t motion;
  };
  // Without soul form, speeds up to 5.0 walk (motion 1) and speeds up to 9.5 run (motion 2); above
  // that the motion stays. Soul form raises the run limit to 11.0, so 11.0 still runs and 11.1
  // does not.
  const Case cases[] = {{5.0f, 0, 1},  {5.01f, 0, 2},  {9.5f, 0, 2}, {9.6f, 0, 13},
                        {11.0f, 1, 2}, {11.1f, 1, 13}, {0.5f, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    // Starting from 13, a motion that neither walk nor run uses, lets the kept motion be told from
    // a chosen one.
    player_.SetAction(13);
    player_.m_soulForm = c.soul;
    player_.moveSpeed = c.speed;
    sent_.sent.clear();
    player_.ChooseMoveMotion();
    EXPECT_EQ(player_.GetMotion(), c.motion);
    // Walk and run are told to the relay at once.
    EXPECT_EQ(sent_.sent.size(), c.motion == 13 ? 0u : 1u);
  }
}

TEST_F(MyPlayerActionTest, StopStanceStandsUpAfterMoreThanTenSeconds) {
  player_.moveSpeed = 0.0f;
  player_.m_nCondition = 0;
  player_.ChooseMoveMotion();
  ASSERT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(player_.m_stopTime, 50000u);
  // Exactly 10000 ms still holds the stance and 10001 ms ends it, so the comparison is strictly
  // greater.
  AdvanceTestClock(10000);
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 9);
  AdvanceTestClock(1);
  player_.m_riding = 1;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 9);  // riding holds the stance
  player_.m_riding = 0;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 0);

  // A condition forces the stance even with speed.
  player_.moveSpeed = 4.0f;
  player_.m_nCondition = 2;
  player_.ChooseMoveMotion();
  EXPECT_EQ(player_.GetMotion(), 9);
  EXPECT_EQ(player_.moveSpeed, 0.0f);
}

TEST_F(MyPlayerActionTest, StopStanceSurvivesAClockWrap) {
  ClearTestClock();
  // This start lies 4096 ms before the 32-bit clock returns to 0. After the first advance the
  // clock reads 5000 and the unsigned difference is 4096 + 5000 = 9096 ms, still within the limit;
  // the next 5001 ms bring it to 14097.
  SetTestClock(0xFFFFF000u, LocalTime{});
  player_.ChooseMoveMotion();
  AdvanceTestClock(0x1000 + 5000);  // the clock wrapped; 5 s have passed
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 9);
  AdvanceTestClock(5001);
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 0);
}

TEST_F(MyPlayerActionTest, SetActionRewindsClearsHoldsAndPendingDamage) {
  player_.SetAction(16);
  player_.SetFrame(1);
  player_.m_lockState = 12;
  player_.SetFrameHold(0, 5);
  player_.SetAction(16);  // same motion: still rewound and cleared
  EXPECT_EQ(player_.GetFrame(), 0);
  EXPECT_EQ(player_.GetDelay(), 2);
  EXPECT_EQ(player_.m_frameHolds[0], 0);
  EXPECT_EQ(player_.m_lockState, 0);

  // Going from 0 to 16 keeps the lock state, while re-entering 16 from 16 above cleared it. The
  // motion being left matters, not just the new one.
  player_.SetAction(0);
  player_.m_lockState = 12;
  player_.SetAction(16);
  EXPECT_EQ(player_.m_lockState, 12);  // leaving 0 for 16 keeps it

  player_.m_actionLatch = 0;
  // The latch stays 0 on the change from 16 to 19 and becomes 1 on the change from 19 to 0.
  player_.SetAction(19);
  EXPECT_EQ(player_.m_actionLatch, 0);
  player_.SetAction(0);
  EXPECT_EQ(player_.m_actionLatch, 1);  // left the rest motion

  player_.m_nUseSkillId = 32201;
  player_.SetAction(10);
  EXPECT_EQ(player_.GetDelay(), 2);
  // Motion 99 is far past the set's last motion and SetAction still returns true, so its result
  // cannot tell a caller whether the motion was accepted.
  EXPECT_TRUE(player_.SetAction(99));  // always true
}

TEST_F(MyPlayerActionTest, SimpleHandlers) {
  // Walk with no speed stands.
  player_.SetAction(1);
  player_.moveSpeed = 0.0f;
  player_.m_bPassWall = 1;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 0);
  EXPECT_EQ(player_.m_bPassWall, 0);

  // The jump turns into the fall at its top, but not in mode 3.
  player_.SetAction(3);
  // Vertical speed is negative while rising, so -2 keeps the jump and 0 marks the top.
  player_.speed = -2.0f;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 3);
  player_.speed = 0.0f;
  player_.m_nModeCode = 3;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 3);
  player_.m_nModeCode = 0;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 4);

  // Hidden: hides, and falling turns into the hidden fall.
  player_.SetAction(24);
  player_.speed = 0.0f;
  player_.UpdateAction();
  EXPECT_EQ(player_.IsLoop(), 0);
  EXPECT_EQ(player_.GetMotion(), 24);
  player_.speed = 1.0f;
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 25);

  // Stand shows again.
  player_.SetAction(0);
  // The hidden motion left IsLoop at 0, and it is this frame of the stand that brings it back to
  // 1.
  player_.UpdateAction();
  EXPECT_EQ(player_.IsLoop(), 1);
}

TEST_F(MyPlayerActionTest, KnockBackSlideBrakesToAStop) {
  player_.SetAction(14);
  player_.m_bBraking = 1;
  // Each frame takes 0.3 off: 0.7 becomes 0.4, then 0.1, and the third step stops at 0 instead of
  // going to -0.2. Only that last step clears the braking flag and moves the hit state from 2 to
  // 1.
  player_.m_fBrakeSpeed = 0.7f;
  player_.m_nHitState = 2;
  player_.UpdateAction();
  EXPECT_FLOAT_EQ(player_.moveSpeed, 0.4f);
  EXPECT_FLOAT_EQ(player_.m_fBrakeSpeed, 0.4f);
  EXPECT_EQ(player_.m_bBraking, 1);
  player_.UpdateAction();
  player_.UpdateAction();
  EXPECT_EQ(player_.moveSpeed, 0.0f);
  EXPECT_EQ(player_.m_fBrakeSpeed, 0.0f);
  EXPECT_EQ(player_.m_bBraking, 0);
  EXPECT_EQ(player_.m_nHitState, 1);
}

TEST_F(MyPlayerActionTest, TemporaryWeaponLookIsAppliedAndRestored) {
  CSpriteInstance& weapon = player_.Layer(kLayerWeapon);
  weapon.value = 1100001;
  player_.m_nUseSkillId = 7;
  player_.m_tempWeaponId = 1200005;
  player_.UpdateAction();
  EXPECT_EQ(weapon.value, 1200005u);
  EXPECT_EQ(player_.m_savedWeaponId, 1100001);
  // A second frame with the look in place must not save again, or the temporary 1200005 would
  // replace the real weapon id and the restore would bring back the wrong one.
  player_.UpdateAction();  // already applied
  EXPECT_EQ(player_.m_savedWeaponId, 1100001);
  player_.m_nUseSkillId = 0;  // the skill ended: the look goes the frame after
  // Taking the look off needs two frames: this one only zeroes the temporary id, and the next
  // finds it zero with a saved id present and puts 1100001 back.
  player_.UpdateAction();
  EXPECT_EQ(player_.m_tempWeaponId, 0);
  player_.UpdateAction();
  EXPECT_EQ(weapon.value, 1100001u);
  EXPECT_EQ(player_.m_savedWeaponId, 0);

  // The 7920000 range is never applied.
  player_.m_nUseSkillId = 7;
  player_.m_tempWeaponId = 7920000;
  player_.UpdateAction();
  EXPECT_EQ(weapon.value, 1100001u);
  EXPECT_EQ(player_.m_savedWeaponId, 0);
}

TEST_F(MyPlayerActionTest, TheWeaponLookIsShownAsTheCharacterIsAndFollowsIt) {
  // A character with no weapon worn: the layer is off until a look is applied.
  CSpriteInstance& weapon = player_.Layer(kLayerWeapon);
  ASSERT_EQ(weapon.b0, 0);
  // Active byte, position and direction are set before the look is applied, because the layer
  // takes them from the character at that moment.
  player_.active = 1;
  player_.SetPos(321.0, 144.0);
  player_.SetDirection(-1);
  player_.m_nUseSkillId = 7;
  player_.m_tempWeaponId = 1200005;
  player_.UpdateAction();
  EXPECT_EQ(weapon.value, 1200005u);
  EXPECT_EQ(weapon.b0, 1) << "enabled by the character's active byte";
  EXPECT_EQ(weapon.x(), 321.0);
  EXPECT_EQ(weapon.y(), 144.0);
  EXPECT_EQ(weapon.direction, -1);
  EXPECT_EQ(player_.m_savedWeaponId, 0) << "no weapon was worn";

  // The restore takes the enabled byte again; with nothing saved the empty look stays.
  player_.m_nUseSkillId = 0;
  player_.active = 0;
  // The saved id is written by hand, since applying a look over an empty layer had saved 0 and
  // there would be nothing to restore.
  player_.m_savedWeaponId = 1100001;
  player_.UpdateAction();
  player_.UpdateAction();
  EXPECT_EQ(weapon.value, 1100001u);
  EXPECT_EQ(weapon.b0, 0);
}

TEST_F(MyPlayerActionTest, TheFramesLastMotionIsKept) {
  player_.SetAction(9);
  // Setting the stop time to the current tick keeps the ten-second rule from ending the stance
  // within this frame.
  player_.m_stopTime = TickCount();
  player_.UpdateAction();
  EXPECT_EQ(player_.m_nLastMotion, 9);
  // The walk ends in the stand when the speed is 0: the frame's last motion is the stand.
  player_.SetAction(1);
  player_.moveSpeed = 0.0f;
  // The last motion is noted after the handler has run, so a walk that turns into a stand is
  // recorded as 0, not 1.
  player_.UpdateAction();
  EXPECT_EQ(player_.GetMotion(), 0);
  EXPECT_EQ(player_.m_nLastMotion, 0);
  // A skipped frame keeps it.
  player_.SetAction(3);
  player_.m_nUseSkillId = -1;
  // A negative skill id stops the frame at its preconditions, so motion 3 is never noted and the 0
  // of the previous frame remains.
  player_.UpdateAction();
  EXPECT_EQ(player_.m_nLastMotion, 0);
}

}  // namespace
}  // namespace vaelmoor::test
