/*
 * Checks the damage that the field itself does through TickFieldDamage: how much it takes, on
 * which frames it fires and which reports go out. The tests set the hp, and where it matters the
 * frame counter, by hand and call the tick directly.
 */
#include "skills/combat/field_damage.h"

#include <gtest/gtest.h>

#include "skills/combat/combat_messages.h"
#include "skills/combat/player_combat_fixture.h"
#include "stage/stage_state.h"

namespace vaelmoor::test {
namespace {

class FieldDamageTest : public PlayerCombatTest {};

TEST_F(FieldDamageTest, ADrainTakesUpTo1000AndNeverLeavesLessThan1) {
  struct Case {
    int32_t hp;
    int32_t damage;
    int32_t left;
  };
  // The loss is the smaller of 1000 and hp - 1: 1001 loses 1000, 2 loses 1.
  const Case cases[] = {{1000, 999, 1}, {1001, 1000, 1}, {5000, 1000, 4000}, {2, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hp);
    sink_.sent.clear();
    info_->Stats().hp = c.hp;
    CombatMessages().TickFieldDamage();
    EXPECT_EQ(info_->Stats().hp, c.left);

    // The hit report to the peers and the relay, the damage to the field server.
    const auto peers = sink_.Of('b', 45);
    const auto relay = sink_.Of('r', 45);
    ASSERT_EQ(peers.size(), 1u);
    ASSERT_EQ(relay.size(), 1u);
    EXPECT_EQ(peers[0].bytes.size(), 76u);
    EXPECT_EQ(peers[0].I32(12), kOwnId);
    EXPECT_EQ(peers[0].I32(16), c.damage);
    EXPECT_EQ(peers[0].I32(28), c.damage);
    EXPECT_EQ(relay[0].I32(8), kOwnId) << "the own index in the serial word";
    const auto field = sink_.Of('f', 70);
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0].bytes.size(), 32u);
    EXPECT_EQ(field[0].I32(12), c.damage);
    EXPECT_EQ(field[0].U16(16), 0);
    EXPECT_EQ(static_cast<int16_t>(field[0].U16(18)), -1);
    EXPECT_EQ(field[0].I32(20), -1);
    EXPECT_EQ(field[0].I32(24), -1);
  }
  // At 1 hp there is nothing left to take.
  EXPECT_EQ(FieldDamageOf(1), 0);
}

TEST_F(FieldDamageTest, OnlyEveryFortiethFrameDrains) {
  info_->Stats().hp = 5000;
  // None of these is a multiple of 40: 2399 is one short of 2400 and 41 is one past 40, while 2360
  // below is 59 * 40.
  for (int32_t counter : {2399, 2390, 41}) {
    GetStageState().FieldDamageCounter = counter;
    CombatMessages().TickFieldDamage();
  }
  EXPECT_EQ(info_->Stats().hp, 5000);
  EXPECT_TRUE(sink_.sent.empty());
  GetStageState().FieldDamageCounter = 2360;
  CombatMessages().TickFieldDamage();
  EXPECT_EQ(info_->Stats().hp, 4000);
}

}  // namespace
}  // namespace vaelmoor::test
