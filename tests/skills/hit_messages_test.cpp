/*
 * Checks the exact bytes of the messages that HitMessages builds from an effect, a monster and a
 * HitReportSource, and the x position a hit is said to come from. The tests fill the first pool
 * effect and often the first monster, call a static builder, and compare either the whole message
 * or single fields read by byte offset. The fixture fixes SendSerial before each test, because the
 * serial is part of the header.
 */
#include "skills/hit_messages.h"

#include <vector>

#include "net/field_msg_header.h"
#include "net/net_state.h"
#include "objects/monster_object.h"
#include "skills_test_fixture.h"

namespace vaelmoor::test {
namespace {

class HitMessagesTest : public SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    ResetNetState();
    // The four bytes of the serial differ, so the expected 04 03 02 01 also proves that it is
    // stored low byte first.
    SendSerial = 0x01020304;
  }
  void TearDown() override {
    ResetNetState();
    SkillsTest::TearDown();
  }

  template <size_t N>
  static std::vector<uint8_t> Bytes(const FieldMsgBytes<N>& m) {
    // Copies all N bytes, padding included, so one comparison covers the length, the byte order
    // and the gaps.
    return {m.data(), m.data() + N};
  }
};

TEST_F(HitMessagesTest, HitReportOfTheMonsterScan) {
  jObject_Effect& e = PooledEffect(0, 1200, 120.0, 50.0);
  e.serverId = kOwnId;
  e.attackPower = 0x1234;
  e.skillId = 10408;
  jObject_Monster& monster = g_pProject->monsters[0];
  monster.serverId = 0x21;
  monster.SetPos(300.0, 200.0);
  monster.hitPointX = 310;
  monster.hitPointY = 180;
  monster.motion = 3;
  HitReportSource source;
  // The effect is at x 120 now, so a start at 100 means travel to the right, and the origin lies
  // 100 left of the monster: 300 - 100 = 200, sent as C8 00.
  source.startX = 100.0;  // the effect moved right
  source.monsterKey = 0x0A0B;
  source.castSerial = 5;
  source.chargeLevel = 2;
  source.playerWordA = 0x0102;
  source.playerWordB = 0x0304;
  const std::vector<uint8_t> expected = {
      0x05, 0x01, 0x45, 0x00, 0x34, 0x00, 0x7E, 0x01, 0x04, 0x03, 0x02, 0x01,  // header
      0x07, 0x00, 0x21, 0x00, 0x0B, 0x0A, 0x00, 0x00,  // attacker, monster, key, padding
      0x34, 0x12, 0x00, 0x00,                          // damage
      0xC8, 0x00, 0x00, 0x00,                          // from x 200, padding
      0xA8, 0x28, 0x00, 0x00,                          // skill 10408
      0x00, 0x00, 0x00, 0x00,                          // not a projectile, own cast, padding
      0x05, 0x00, 0x00, 0x00,                          // cast serial
      0x02, 0x00, 0x36, 0x01, 0xB4, 0x00,              // charge, padding, hit point
      0x02, 0x01, 0x04, 0x03, 0x03, 0x00,              // player words, motion, padding
  };
  EXPECT_EQ(Bytes(HitMessages::HitReport(e, monster, source)), expected);
}

TEST_F(HitMessagesTest, HitReportKindAndProjectileFields) {
  jObject_Effect& e = PooledEffect(0, 4001, 120.0, 50.0);
  jObject_Monster& monster = g_pProject->monsters[0];
  HitReportSource source;
  source.chargeLevel = 4;
  e.fxFlagK = 1;
  e.fromMonster = 5;
  EXPECT_EQ(HitMessages::HitReport(e, monster, source).U8(33), 1);  // the shadow comes first
  e.fxFlagK = 0;
  EXPECT_EQ(HitMessages::HitReport(e, monster, source).U8(33), 2);  // a summon
  // The projectile pass overrides the rest: fromMonster is still 5 and chargeLevel still 4, yet
  // the kind at 33 and the charge at 40 must both go out as 0.
  source.projectilePass = true;
  const FieldMsg69 projectile = HitMessages::HitReport(e, monster, source);
  EXPECT_EQ(projectile.U8(32), 1);
  EXPECT_EQ(projectile.U8(33), 0);
  EXPECT_EQ(projectile.U8(40), 0);
}

TEST_F(HitMessagesTest, FromXFollowsTravelThenFacing) {
  jObject_Monster& monster = g_pProject->monsters[0];
  // The half pixel shows how the result becomes an integer: 500.5 - 100 = 400.5 gives 400, and
  // 500.5 + 100 = 600.5 gives 600.
  monster.SetPos(500.5, 0.0);
  struct Case {
    double start;
    double now;
    int8_t facing;
    int16_t from;
  };
  const Case cases[] = {
      {100.0, 120.0, -1, 400},  // moved right, facing ignored
      {120.0, 100.0, 1, 600},   // moved left
      {100.0, 100.0, 1, 400},   // still: by facing
      {100.0, 100.0, -1, 600},
  };
  for (const Case& c : cases) {
    jObject_Effect& e = PooledEffect(0, 1200, c.now, 0.0);
    e.direction = c.facing;
    EXPECT_EQ(HitMessages::FromX(e, monster, c.start), c.from) << c.start << " " << c.now;
  }
}

TEST_F(HitMessagesTest, StatusAndBroadcastMessages) {
  jObject_Effect& e = PooledEffect(0, 3001);
  // A negative id has to keep its sign in the 32-bit field: -30 is E2 FF FF FF.
  e.serverId = -30;
  e.skillId = 0x0102;
  e.ailmentKind = 7;
  const std::vector<uint8_t> status = {0x05, 0x01, 0x51, 0x01, 0x14, 0x00, 0x6A, 0x02, 0x04, 0x03,
                                       0x02, 0x01, 0xE2, 0xFF, 0xFF, 0xFF, 0x02, 0x01, 0x00, 0x00};
  EXPECT_EQ(Bytes(HitMessages::StatusReport(e)), status);

  const FieldMsg727 broadcast = HitMessages::StatusBroadcast(kOwnId, e);
  EXPECT_EQ(broadcast.U16(6), 0x0400);
  EXPECT_EQ(broadcast.I32(12), kOwnId);
  EXPECT_EQ(broadcast.U16(16), 7);
  EXPECT_EQ(broadcast.I32(20), 200);
  EXPECT_EQ(broadcast.U8(32), 1);
  for (size_t at : {18u, 19u, 24u, 28u, 31u, 33u, 35u}) EXPECT_EQ(broadcast.U8(at), 0) << at;
}

}  // namespace
}  // namespace vaelmoor::test
