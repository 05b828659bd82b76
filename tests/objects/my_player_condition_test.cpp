/*
 * Puts a condition on the local player, runs frame updates and checks what they cost in hit points
 * and movement. Most tests go through Frame, which sets the condition counter, runs one
 * UpdateAction and searches the recorded messages for the loss reported to the server. Hit points
 * are read from and written to the vitals fake that the player uses. One test calls Process
 * instead, because there the counter has to run down by itself.
 */
#include <algorithm>
#include <vector>

#include "my_player_test_support.h"
#include "platform/crt_random.h"
#include "support/own_vitals_port_fake.h"

namespace vaelmoor::test {
namespace {

// The local player with an own state of 1000 hit points, its first frame's reports out.
class MyPlayerConditionTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    MyCharacterId = 42;
    player_.UpdateAction();
    sent_.sent.clear();
  }
  // One frame at condition counter `frames`; the loss it reported to the server, -1 for none.
  int32_t Frame(int32_t frames) {
    player_.m_wConditionFrames = static_cast<int16_t>(frames);
    sent_.sent.clear();
    player_.UpdateAction();
    // The report is the message of type 70 to 'f': its type is at offset 2 and the loss at offset
    // 12, both little-endian.
    for (const auto& s : sent_.sent)
      if (s.to == 'f' && GetLe16(s.bytes.data() + 2) == 70)
        return static_cast<int32_t>(GetLe32(s.bytes.data() + 12));
    // -1 means that no report went out, which differs from a reported loss of 0.
    return -1;
  }
  void Condition(uint8_t kind, int32_t power) {
    player_.m_nCondition = kind;
    player_.m_nConditionPower = power;
  }
  OwnVitalsPortFake vitals_;
};

TEST_F(MyPlayerConditionTest, TheVariedLossStaysWithinTenPercent) {
  // low and high are 90 and 109 percent of the loss, cut to whole numbers: for kind 2 at power 5,
  // 4.5 and 5.45 become 4 and 5. Kind 9 loses three times as much as kind 2 at the same power.
  struct Case {
    uint8_t kind;
    int32_t power;
    int32_t low;
    int32_t high;
  };
  const Case cases[] = {{2, 100, 90, 109}, {2, 5, 4, 5}, {9, 100, 270, 327}, {28, 5, 12, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.power);
    Condition(c.kind, c.power);
    CrtSrand(3);
    std::vector<int32_t> seen;
    for (int32_t i = 0; i < 60; ++i) {
      // Refilled in each pass so that the floor of 1 hit point never cuts the loss.
      vitals_.hp = 100000;
      const int32_t loss = Frame(40 * i);
      ASSERT_GE(loss, c.low);
      ASSERT_LE(loss, c.high);
      EXPECT_EQ(vitals_.hp, 100000 - loss);
      seen.push_back(loss);
    }
    // Both ends of a small range come up.
    if (c.power == 5 && c.kind == 2) {
      EXPECT_NE(std::find(seen.begin(), seen.end(), 4), seen.end());
      EXPECT_NE(std::find(seen.begin(), seen.end(), 5), seen.end());
    }
  }
}

TEST_F(MyPlayerConditionTest, OnlyEveryFortiethFrameLoses) {
  // Kind 25 takes a fifth of the maximum whatever the current hit points are: 1234 / 5 is 246. Its
  // power is 0 here and plays no part.
  Condition(25, 0);
  vitals_.max_hp = 1234;
  // A negative multiple of 40 counts as well.
  for (const int32_t frames : {0, 40, 80, -40}) {
    vitals_.hp = 10000;
    EXPECT_EQ(Frame(frames), 246) << frames;
  }
  for (const int32_t frames : {39, 41, 1}) EXPECT_EQ(Frame(frames), -1) << frames;
}

TEST_F(MyPlayerConditionTest, AConditionNeverKills) {
  Condition(25, 0);
  vitals_.max_hp = 50;  // losses of 10
  vitals_.hp = 3;
  // The loss of 10 is cut to 2 so that 1 hit point remains. At 1 the next loss is 0, but it is
  // still reported.
  EXPECT_EQ(Frame(0), 2);
  EXPECT_EQ(vitals_.hp, 1);
  EXPECT_EQ(Frame(40), 0);
  EXPECT_EQ(vitals_.hp, 1);
  EXPECT_EQ(player_.m_dead, 0);
}

TEST_F(MyPlayerConditionTest, TheLossIsReportedLikeDamage) {
  Condition(25, 0);
  vitals_.max_hp = 100;
  vitals_.hp = 15;
  vitals_.hit_word = 0x0102;
  player_.m_procEnabled = {0, 1, 0};
  player_.m_procFlags = {5, 6, 7};
  player_.m_wConditionFrames = 0;
  // Called directly because this test needs the messages to the peers and the relay, which Frame
  // does not return.
  player_.UpdateAction();
  std::vector<std::vector<uint8_t>> peers;
  std::vector<std::vector<uint8_t>> relay;
  for (const auto& s : sent_.sent) {
    if (GetLe16(s.bytes.data() + 2) != 45) continue;
    (s.to == 'b' ? peers : relay).push_back(s.bytes);
  }
  ASSERT_EQ(peers.size(), 1u);
  ASSERT_EQ(relay.size(), 1u);
  const auto& m = peers[0];
  EXPECT_EQ(GetLe32(m.data() + 12), 42u);
  // A fifth of 100 is rolled, but only 14 of the 15 hit points can go; the report carries both
  // numbers.
  EXPECT_EQ(GetLe32(m.data() + 16), 14u);  // applied
  EXPECT_EQ(GetLe16(m.data() + 20), 0x0102);
  EXPECT_EQ(GetLe32(m.data() + 28), 20u);  // rolled
  EXPECT_EQ(static_cast<int32_t>(GetLe32(m.data() + 36)), -1);
  EXPECT_EQ(GetLe32(m.data() + 44), 100u);
  // A proc flag is sent only where its enabled byte is set: 5 becomes 0, while 6 passes.
  EXPECT_EQ(m[64], 0);
  EXPECT_EQ(m[65], 6);
  EXPECT_EQ(GetLe32(relay[0].data() + 8), 42u);
}

TEST_F(MyPlayerConditionTest, KindElevenRaisesItsValueFirst) {
  Condition(11, 0);
  vitals_.condition_value = 10;
  // The loss comes from the raised value; the old 10 would give 0.4, cut to 0.
  EXPECT_EQ(Frame(0), 1);  // (int)(25 * 0.04)
  EXPECT_EQ(vitals_.condition_value, 25);
  vitals_.condition_value = 1000;
  EXPECT_EQ(Frame(40), 40);
  EXPECT_EQ(vitals_.condition_value, 1000);
}

TEST_F(MyPlayerConditionTest, HoldingKindsStopTheWalkOnly) {
  for (const uint8_t kind : {1, 5, 39}) {
    Condition(kind, 0);
    // Set anew for each kind, since the frame before left it at 0. Counter 0 is a frame on which a
    // losing kind would report, so -1 shows that these kinds cost no health.
    player_.moveSpeed = 4.0f;
    EXPECT_EQ(Frame(0), -1) << int(kind);
    EXPECT_EQ(player_.moveSpeed, 0.0f) << int(kind);
  }
  // Other kinds leave the walk alone.
  Condition(7, 0);
  player_.moveSpeed = 4.0f;
  Frame(1);
  EXPECT_EQ(player_.moveSpeed, 4.0f);
}

// The frame update runs the condition down: the stun of a knock-back's stop holds for its 40
// frames and the frame that finds 0, then lets go.
TEST_F(MyPlayerConditionTest, TheConditionEndsWhenItsFramesRunOut) {
  Condition(39, 0);
  player_.m_wConditionFrames = 40;
  // 41 passes: the last one finds the counter at 0 and clears the kind, yet still stops the walk.
  for (int32_t i = 0; i <= 40; ++i) {
    player_.moveSpeed = 3.0f;
    ASSERT_TRUE(player_.Process());
    ASSERT_EQ(player_.moveSpeed, 0.0f) << i;
  }
  EXPECT_EQ(player_.m_nCondition, 0);
  player_.moveSpeed = 3.0f;
  player_.Process();
  EXPECT_EQ(player_.moveSpeed, 3.0f);
}

TEST_F(MyPlayerConditionTest, WithoutAnOwnStateNothingIsLost) {
  // Kind 2 would lose health on this frame; without a state there is not even a report of 0.
  vitals_.has_state = false;
  Condition(2, 50);
  EXPECT_EQ(Frame(0), -1);
}

}  // namespace
}  // namespace vaelmoor::test
