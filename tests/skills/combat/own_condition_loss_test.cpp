// The server's condition message puts a condition on the local player that its condition update
// then runs: kind 11 drains 4 % of the strength the message stored.

#include <gtest/gtest.h>

#include "skills/combat/player_combat_fixture.h"
#include "skills/combat/player_condition.h"
#include "state/own_combat.h"

namespace vaelmoor::test {
namespace {

class OwnConditionLossTest : public PlayerCombatTest {
 protected:
  static std::vector<uint8_t> Condition(int16_t kind, int32_t strength) {
    std::vector<uint8_t> m = Message(727, 36);
    PutLe32(m.data() + condition_at::kCharacter, static_cast<uint32_t>(kOwnId));
    PutLe16(m.data() + condition_at::kStatusKind, static_cast<uint16_t>(kind));
    PutLe32(m.data() + condition_at::kStrength, static_cast<uint32_t>(strength));
    return m;
  }
  // The loss the server heard of in one condition frame.
  int32_t LossAt(int16_t frames) {
    own_->m_wConditionFrames = frames;
    sink_.sent.clear();
    own_->UpdateCondition();
    const auto reports = sink_.Of('f', 70);
    return reports.empty() ? -1 : reports[0].I32(12);
  }
};

TEST_F(OwnConditionLossTest, KindElevenDrainsFourPercentOfTheStoredStrength) {
  struct Case {
    int32_t strength;
    int32_t loss;
  };
  // A strength below 25 is raised to 25 by the message: 4 % of it is 1.
  for (const Case c : {Case{1000, 40}, Case{500, 20}, Case{10, 1}}) {
    SCOPED_TRACE(c.strength);
    own_->m_nCondition = 0;
    info_->Combat().statusValue = 5000;  // another value of the status record, not drained
    Relay(Condition(11, c.strength));
    ASSERT_EQ(own_->m_nCondition, 11);
    ASSERT_GT(own_->m_wConditionFrames, 0);
    info_->Stats().hp = 10000;
    EXPECT_EQ(LossAt(80), c.loss);
    EXPECT_EQ(info_->Stats().hp, 10000 - c.loss);
    EXPECT_EQ(LossAt(79), -1);
  }
}

}  // namespace
}  // namespace vaelmoor::test
