/*
 * Checks what happens when a monster touches a pet or players, how a client-side monster applies
 * pending damage, and which ailment numbers appear over it. SetUp puts the monster at x 400 and an
 * able pet at x 450 with overlapping boxes, so a touch succeeds until a test closes one of the
 * conditions. Fake ports supply the players that touch and record the action messages and numbers.
 * Some tests call RunClientSideContact repeatedly because it must treat a hit that is still
 * pending as already handled.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <memory>
#include <set>

#include "field/monster_action_msg.h"
#include "net/field_msg_header.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "support/monster_contact_port_fake.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor {
namespace {

// Joins four bytes, lowest first. The top byte is made unsigned before its shift because 0x80 or
// more shifted by 24 does not fit in an int; the final cast brings back negative values such as
// -4.
int32_t I32(const std::array<uint8_t, 96>& m, size_t at) {
  return static_cast<int32_t>(m[at] | (m[at + 1] << 8) | (m[at + 2] << 16) |
                              (static_cast<uint32_t>(m[at + 3]) << 24));
}

class MonsterContactTest : public ::testing::Test {
 protected:
  void SetUp() override {
    monster_.motionSet = set_.get();
    monster_.typeId = 1000100;
    monster_.serverId = 9;
    monster_.inUse = 1;
    monster_.active = 1;
    monster_.alpha = 255.0f;
    monster_.SetAction(0);
    monster_.SetPos(400.0, 300.0);

    jObject_PET& pet = contact_.pet;
    pet.inUse = 1;
    pet.active = 1;
    pet.mode = 3;
    pet.motionSet = set_.get();
    pet.SetAction(0);
    pet.SetPos(450.0, 300.0);
    contact_.has_pet = true;
    contact_.pet_box_lists = {2};
  }
  void TearDown() override {
    ResetObjectsState();
    // The touch and ailment tests draw random values, so the generator is seeded again to keep one
    // test's draws from shifting those of the next.
    CrtSrand(1);
  }

  std::unique_ptr<jMotionSet> set_ = test::MakeUniformMotionSet(10);
  std::unique_ptr<jMotionSet> player_motions_ = test::MakeUniformMotionSet(20);
  test::ObjectPoolPortFake pools_;
  test::MonsterContactPortFake contact_;
  jObject_Monster monster_;
};

TEST_F(MonsterContactTest, PetTouchTakesThePowerLessItsDefence) {
  monster_.attack = 100;
  contact_.pet.recordN = 40;
  for (int i = 0; i < 30; ++i) {
    monster_.TouchSummonedPet();
    // d 60, spread trunc(13) from -6: 54 to 66.
    EXPECT_GE(contact_.pet.damageTaken, 54);
    EXPECT_LE(contact_.pet.damageTaken, 66);
  }
  // With techNo 2 the techPower replaces attack, so the difference is 40 - 40 = 0 and not 60. That
  // comes out as -1 or 1, and the set comparison demands that both turn up within 40 draws and
  // that 0 does not.
  monster_.techNo = 2;
  monster_.techPower = 40;
  std::set<int32_t> seen;
  for (int i = 0; i < 40; ++i) {
    monster_.TouchSummonedPet();
    seen.insert(contact_.pet.damageTaken);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{-1, 1}));  // power equal to the defence
}

// Each row closes one gate and leaves the other three open, so a failure names the gate that let
// the touch through. Alpha 249 is already too faint, and a pet at x 700 is 300 away.
TEST_F(MonsterContactTest, PetIsLeftAloneUnlessEveryGateHolds) {
  struct Case {
    const char* what;
    float alpha;
    uint8_t mode;
    double petX;
    std::set<int32_t> boxes;
  };
  const Case cases[] = {
      {"faded monster", 249.0f, 3, 450.0, {1}},
      {"pet that cannot act", 255.0f, 2, 450.0, {1}},
      {"far pet", 255.0f, 3, 700.0, {1}},
      {"no overlap", 255.0f, 3, 450.0, {}},
  };
  for (const Case& c : cases) {
    contact_.pet.damageTaken = 0;
    monster_.alpha = c.alpha;
    contact_.pet.mode = c.mode;
    contact_.pet.SetPos(c.petX, 300.0);
    contact_.pet_box_lists = c.boxes;
    monster_.TouchSummonedPet();
    EXPECT_EQ(contact_.pet.damageTaken, 0) << c.what;
  }
}

// The third player touches the monster as well, but its running timer of 3 keeps it from being
// knocked, so neither its timer nor its flag changes.
TEST_F(MonsterContactTest, ClientSideMonsterKnocksEveryTouchingPlayer) {
  monster_.serverId = -3;
  jObject_Player& a = (*pools_.players)[2];
  jObject_Player& b = (*pools_.players)[9];
  jObject_Player& busy = (*pools_.players)[11];
  for (jObject_Player* p : {&a, &b, &busy}) {
    p->inUse = 1;
    p->motionSet = player_motions_.get();
    contact_.touching.insert(p);
  }
  busy.timer = 3;
  monster_.RunClientSideContact();
  for (jObject_Player* p : {&a, &b}) {
    EXPECT_EQ(p->timer, 60);
    EXPECT_EQ(p->workFlagE, 1);
    EXPECT_FLOAT_EQ(p->accel, 6.0f);
    EXPECT_EQ(p->GetMotion(), 15);
  }
  EXPECT_EQ(busy.timer, 3);
  EXPECT_EQ(busy.workFlagE, 0);
}

// Damage 25 against 10 hit points stops at 0, not -15, while lastDamage and the message keep the
// full 25. hitDamage stays set, so the second call shows that the same pending hit is not reported
// again.
TEST_F(MonsterContactTest, FatalPendingDamageKillsOnceWithADeathMessage) {
  monster_.serverId = -4;
  monster_.hp = 10;
  monster_.hitDamage = 25;
  monster_.attackKind = 6;
  monster_.SetDirection(-1);
  monster_.RunClientSideContact();
  EXPECT_EQ(monster_.hp, 0);
  EXPECT_EQ(monster_.GetMotion(), 4);
  EXPECT_EQ(monster_.lastDamage, 25);
  ASSERT_EQ(contact_.actions.size(), 1u);
  const auto& m = contact_.actions[0];
  EXPECT_EQ(m[2], 56);
  EXPECT_EQ(m[12], 9);
  EXPECT_EQ(I32(m, 16), -4);
  EXPECT_EQ(static_cast<int8_t>(m[24]), -1);
  EXPECT_EQ(m[32] | (m[33] << 8), 400);
  EXPECT_EQ(m[34] | (m[35] << 8), 300);
  EXPECT_EQ(m[41], 6);
  EXPECT_EQ(I32(m, 52), 25);
  EXPECT_EQ(I32(m, 64), 0);
  monster_.RunClientSideContact();
  EXPECT_EQ(contact_.actions.size(), 1u);
}

TEST_F(MonsterContactTest, PendingHitLowersTheHitPointsOnlyOnce) {
  monster_.serverId = -2;
  monster_.hp = 100;
  monster_.hitDamage = 30;
  monster_.RunClientSideContact();
  monster_.RunClientSideContact();
  EXPECT_EQ(monster_.hp, 70);
  ASSERT_EQ(contact_.actions.size(), 1u);
  // Byte 12 is 7 for a hit the monster survives and 9 for a fatal one.
  EXPECT_EQ(contact_.actions[0][12], 7);
  EXPECT_EQ(std::bit_cast<float>(static_cast<uint32_t>(I32(contact_.actions[0], 28))), 5.0f);
  EXPECT_EQ(I32(contact_.actions[0], 64), 70);
  // The reaction ends (hitDamage 0), then a new hit lands.
  monster_.hitDamage = 0;
  // This call has to run while hitDamage is 0. Without it the monster would see 30 before and
  // after, which looks like the old hit still pending, and the hit points would stay at 70.
  monster_.RunClientSideContact();
  monster_.hitDamage = 30;
  monster_.RunClientSideContact();
  EXPECT_EQ(monster_.hp, 40);
  EXPECT_EQ(contact_.actions.size(), 2u);
}

TEST_F(MonsterContactTest, ActionMessageStartsFromItsInitialValues) {
  // The message takes the serial while it is constructed, so the global is set first. The last
  // line of the test puts it back by hand.
  SendSerial = 77;
  const MonsterActionMsg m;
  const FieldMsgHeader h = ReadFieldMsgHeader(m.data());
  EXPECT_EQ(h.marker, 0x0105);
  EXPECT_EQ(h.size, 96);
  // 0x019D is 413, the sum of the marker 0x0105 (261), the message number 56 and the size 96.
  EXPECT_EQ(h.check, 0x019D);
  EXPECT_EQ(h.serial, 77u);
  EXPECT_EQ(m.msg, 0xFF);
  EXPECT_EQ(m.id, -1);
  EXPECT_EQ(m.dir, 1);
  EXPECT_EQ(m.hp, -1);
  const uint8_t* bytes = m.data();
  EXPECT_EQ(bytes[13] | bytes[25] | bytes[42] | bytes[57], 0);
  SendSerial = 1;
}

// Ailment 25 takes 20 percent of maxHp: 1000 gives 200, and 3 gives 0.6, raised to 1. With
// 200000000 the product is 4000000000, past the int32 range, yet 40000000 must come out. Ailment 2
// spreads 100 over 90 to 109, and ailment 9 shows three times that, 270 to 327. A value of 0 still
// shows 1.
TEST_F(MonsterContactTest, AilmentNumbersEveryFortyTicks) {
  struct Case {
    uint8_t ailment;
    int32_t maxHp;
    int32_t power;
    int32_t value;
    int32_t lo;
    int32_t hi;
  };
  const Case cases[] = {
      {25, 1000, 0, 1, 200, 200},
      {25, 3, 0, 1, 1, 1},
      {25, 200000000, 0, 1, 40000000, 40000000},  // no wrap in maxHp x 20
      {11, 0, 10, 1, 1, 1},
      {2, 0, 0, 100, 90, 109},
      {9, 0, 0, 100, 270, 327},
      {2, 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    contact_.numbers.clear();
    monster_.ailment = c.ailment;
    monster_.maxHp = c.maxHp;
    monster_.ailmentPower = c.power;
    monster_.ailmentValue = c.value;
    // A multiple of 40, so a number is due; the 81 used further down is not.
    monster_.ailmentTicks = 80;
    monster_.ShowAilmentTick();
    ASSERT_EQ(contact_.numbers.size(), 1u) << int{c.ailment};
    EXPECT_GE(contact_.numbers[0].value, c.lo) << int{c.ailment};
    EXPECT_LE(contact_.numbers[0].value, c.hi) << int{c.ailment};
  }
  EXPECT_EQ(monster_.ailmentPower, 0);  // only ailment 11 raises its power
  monster_.ailment = 11;
  monster_.ailmentPower = 10;
  // A shown tick of ailment 11 adds 15 to its power, here from 10 to 25.
  monster_.ShowAilmentTick();
  EXPECT_EQ(monster_.ailmentPower, 25);

  const test::MonsterContactPortFake::Number& n = contact_.numbers.back();
  EXPECT_EQ(n.x, 380);
  EXPECT_EQ(n.y, 210);
  EXPECT_FLOAT_EQ(n.dx, -8.0f);
  EXPECT_FLOAT_EQ(n.dy, -10.0f);

  contact_.numbers.clear();
  monster_.ailmentTicks = 81;
  monster_.ShowAilmentTick();
  monster_.ailmentTicks = 80;
  monster_.ailment = 5;
  monster_.ShowAilmentTick();
  EXPECT_TRUE(contact_.numbers.empty());
}

}  // namespace
}  // namespace vaelmoor
