#include <vector>

#include "my_player_test_support.h"

namespace vaelmoor::test {
namespace {

class MyPlayerProcessTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    // Motion 20 (its handler only hides the character while alive) has four frames of delay 4.
    std::vector<MotionSpec> specs;
    for (int i = 0; i < 32; ++i) specs.push_back({u"m", {Frame(2), Frame(2)}});
    specs[20].frames = {Frame(4), Frame(4), Frame(4), Frame(4)};
    set_ = MakeMotionSet(specs);
    player_.motionSet = set_.get();
    player_.SetAction(20);
  }
  // Ticks until the frame changes; the number of ticks taken.
  int TicksOnFrame() {
    const int32_t start = player_.GetFrame();
    for (int n = 1; n < 50; ++n) {
      player_.Process();
      if (player_.GetFrame() != start) return n;
    }
    return -1;
  }
};

TEST_F(MyPlayerProcessTest, NoFrameRecordStopsAfterTheTickTimes) {
  player_.motionSet = nullptr;
  player_.m_statusTimer = 5;
  AdvanceTestClock(16);
  EXPECT_FALSE(player_.Process());
  EXPECT_EQ(player_.tickTime, 50016u);
  EXPECT_EQ(player_.m_statusTimer, 5);
}

TEST_F(MyPlayerProcessTest, FrameHoldsKeepAFrameAndDoubleSpeedHalvesTheDelay) {
  EXPECT_EQ(TicksOnFrame(), 4);  // frame 0, delay 4
  EXPECT_EQ(TicksOnFrame(), 4);  // frame 1
  ASSERT_EQ(player_.GetFrame(), 2);
  player_.SetFrameHold(2, 3);
  // The delay is not counted while held; the tick that ends the hold forces it to 0 and the
  // frame step of that tick moves on.
  EXPECT_EQ(TicksOnFrame(), 3);
  EXPECT_EQ(player_.GetFrame(), 3);

  player_.SetAction(20);
  player_.m_actionStep = 18;
  player_.m_bAirborne = 0;
  EXPECT_EQ(TicksOnFrame(), 2);
}

TEST_F(MyPlayerProcessTest, TheLastFrameHoldsWithoutLoopingAndRewindsWithIt) {
  player_.SetLoop(0);
  for (int i = 0; i < 16; ++i) player_.Process();
  EXPECT_EQ(player_.GetFrame(), 3);
  for (int i = 0; i < 3; ++i) {
    player_.Process();
    EXPECT_EQ(player_.GetFrame(), 3);
    EXPECT_EQ(player_.frameDone, 1);
  }
  player_.SetLoop(1);
  player_.Process();
  EXPECT_EQ(player_.GetFrame(), 0);
  // The own motion-end copy is not the one the frame step writes.
  player_.SetFrameDone(1);
  player_.Process();
  EXPECT_EQ(player_.frameDone, 0);
  EXPECT_EQ(player_.IsFrameDone(), 1);
}

TEST_F(MyPlayerProcessTest, SpecialStanceSendsItsEndEveryTickAtAlphaZero) {
  player_.SetSpecialFlag(1);
  player_.m_specialSkillId = 31304;
  player_.m_alpha = 0.0f;
  player_.Process();
  player_.Process();
  std::vector<std::vector<uint8_t>> ended;
  for (const auto& s : sent_.sent)
    if (s.to == 'f') ended.push_back(s.bytes);
  ASSERT_EQ(ended.size(), 2u);
  const std::vector<uint8_t> expected = {0x05, 0x01, 0x71, 0x01, 0x10, 0x00, 0x86, 0x02,
                                         0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
  EXPECT_EQ(ended[0], expected);

  // Another stance skill clears the flag and restores the alpha.
  player_.m_specialSkillId = 5;
  player_.Process();
  EXPECT_EQ(player_.GetSpecialFlag(), 0);
  EXPECT_EQ(player_.m_alpha, 255.0f);
}

TEST_F(MyPlayerProcessTest, CountdownsFadeAndChatBalloon) {
  player_.m_statusTimer = 1;
  player_.m_alphaFading = 1;
  player_.m_alphaStep = -10.0f;
  player_.active = 1;
  player_.m_chatTimer = 240;
  player_.m_chatText[0] = u'h';
  player_.m_marks.balloonTime = 240;
  player_.m_effectTimer = -2;
  player_.Process();
  EXPECT_EQ(player_.m_marks.balloonTime, 239) << "the drawn balloon runs down with the line";
  EXPECT_EQ(player_.m_statusTimer, 0);
  EXPECT_EQ(player_.m_alpha, 245.0f);
  EXPECT_EQ(player_.m_chatAlpha, 1.0f);
  EXPECT_EQ(player_.m_effectTimer, -3);  // counted while not 0, also below
  for (int i = 0; i < 24; ++i) player_.Process();
  EXPECT_EQ(player_.m_alpha, 5.0f);
  EXPECT_EQ(player_.active, 1);
  player_.Process();
  EXPECT_EQ(player_.m_alpha, 255.0f);
  EXPECT_EQ(player_.active, 0);
  EXPECT_EQ(player_.m_alphaFading, 0);
  // 240 ticks down to -1, emptied on the tick after: 242 ticks in all.
  for (int i = 26; i < 241; ++i) player_.Process();
  EXPECT_EQ(player_.m_chatText[0], u'h');
  player_.Process();
  EXPECT_EQ(player_.m_chatText[0], u'\0');
  EXPECT_EQ(player_.m_chatTimer, 0);
  EXPECT_EQ(player_.m_marks.balloonTime, 0);
}

TEST_F(MyPlayerProcessTest, RestingClosesTheEyesAndTheBoardGameSeatsRest) {
  player_.SetAction(19);
  player_.Process();
  EXPECT_EQ(player_.m_blinkFrames, 4);
  player_.SetAction(0);
  player_.Process();
  EXPECT_EQ(player_.m_blinkFrames, 3);
  player_.m_omokSeatA = 2;
  player_.Process();
  EXPECT_EQ(player_.GetMotion(), 19);
  player_.ResetOmokState();
  EXPECT_EQ(player_.GetMotion(), 0);
  EXPECT_EQ(player_.m_omokSeatA, -1);
}

}  // namespace
}  // namespace vaelmoor::test
