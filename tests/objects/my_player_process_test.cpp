#include <memory>
#include <vector>

#include "my_player_test_support.h"
#include "platform/wide_text.h"
#include "support/scratch_dir.h"
#include "tables/record_file_writer.h"
#include "tables/table_catalogue.h"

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

// The status countdown raises the first status flag while it runs; at 1 the tick lowers it to 0
// with the flag still up, and the next tick drops the flag.
TEST_F(MyPlayerProcessTest, TheStatusCountdownRaisesTheFirstStatusFlag) {
  player_.m_statusTimer = 1;
  player_.Process();
  EXPECT_EQ(player_.m_statusTimer, 0);
  EXPECT_EQ(StatusFlagA, 1);
  player_.Process();
  EXPECT_EQ(StatusFlagA, 0);
  player_.m_statusTimer = -4;
  player_.Process();
  EXPECT_EQ(player_.m_statusTimer, 0);
}

// A delayed map move keeps both status flags up while it waits and goes out once, on the tick
// its timer reaches 0, with the announced destination.
TEST_F(MyPlayerProcessTest, TheDelayedMapMoveGoesOutOnceOnTheLastTick) {
  stage_.warp = {10, 3, 1200, 65535};
  SendSerial.store(77);
  player_.m_warpTimer = 120;
  const auto moves = [this] {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& s : sent_.sent)
      if (s.to == 'f' && GetLe16(s.bytes.data() + 2) == 133) out.push_back(s.bytes);
    return out;
  };
  for (int i = 1; i < 120; ++i) {
    player_.Process();
    ASSERT_TRUE(moves().empty()) << i;
    ASSERT_EQ(StatusFlagA, 1);
    ASSERT_EQ(StatusFlagB, 1);
  }
  player_.Process();
  ASSERT_EQ(moves().size(), 1u);
  EXPECT_EQ(StatusFlagA, 0);
  EXPECT_EQ(StatusFlagB, 0);
  const std::vector<uint8_t> m = moves()[0];
  ASSERT_EQ(m.size(), 28u);
  EXPECT_EQ(GetLe16(m.data()), 0x0105);
  EXPECT_EQ(GetLe16(m.data() + 2), 133);
  EXPECT_EQ(GetLe16(m.data() + 4), 28);
  EXPECT_EQ(GetLe16(m.data() + 6), 422);
  EXPECT_EQ(GetLe32(m.data() + 8), 77u);
  EXPECT_EQ(GetLe16(m.data() + 12), 10);
  EXPECT_EQ(GetLe16(m.data() + 14), 3);
  EXPECT_EQ(GetLe16(m.data() + 16), 1200);
  EXPECT_EQ(GetLe16(m.data() + 18), 65535);
  EXPECT_EQ(GetLe32(m.data() + 20), 0u);
  EXPECT_EQ(GetLe32(m.data() + 24), 1u);
  for (int i = 0; i < 5; ++i) player_.Process();
  EXPECT_EQ(moves().size(), 1u);
  EXPECT_EQ(player_.m_warpTimer, 0);
}

// A companion object that counts its in-view updates.
class CountingCompanion final : public jObject {
 public:
  bool ProcessInView(const Rect& view) override {
    ++calls;
    last_view = view;
    return true;
  }
  int calls = 0;
  Rect last_view{};
};

// The field's face-right order turns the character every tick; a shown companion is updated
// with the map view, a hidden one is not.
TEST_F(MyPlayerProcessTest, FaceRightOrderAndTheCompanion) {
  player_.SetDirection(-1);
  player_.Process();
  EXPECT_EQ(player_.GetDirection(), -1);
  ForceFaceRight = 1;
  player_.Process();
  EXPECT_EQ(player_.GetDirection(), 1);

  auto companion = std::make_unique<CountingCompanion>();
  CountingCompanion* seen = companion.get();
  player_.m_companion = std::move(companion);
  player_.Process();
  EXPECT_EQ(seen->calls, 0);
  player_.m_companionShown = 1;
  player_.Process();
  EXPECT_EQ(seen->calls, 1);
}

// A hair accessory the avatar list flags 1 makes the character blink between 150 and 255; an
// unlisted one leaves the blink alone.
TEST_F(MyPlayerProcessTest, ATranslucentAccessoryBlinks) {
  ScratchDir scratch;
  test::RecordFileWriter<TB_TGAAVATARLIST> writer(TgaAvatarlist::TextCells::kPositions);
  const TB_TGAAVATARLIST faded{1, {0}, 8650321, 0};
  const TB_TGAAVATARLIST blinking{2, {0}, 7300001, 1};
  writer.Add(faded).Add(blinking);
  g_pTgaAvatarlist = std::make_unique<TgaAvatarlist>();
  writer.Write(Utf16ToUtf8(g_pTgaAvatarlist->FileName()));
  ASSERT_TRUE(g_pTgaAvatarlist->Load());

  player_.blinkAlpha = 200;
  player_.Layer(kLayerHairAccessory).value = 8650321;
  player_.Process();
  EXPECT_EQ(player_.blinkAlpha, 200);
  player_.Layer(kLayerHairAccessory).value = 7300001;
  player_.Process();
  EXPECT_EQ(player_.blinkAlpha, 210);
  for (int i = 0; i < 5; ++i) player_.Process();
  EXPECT_EQ(player_.blinkAlpha, 255);
  EXPECT_EQ(player_.blinkDown, 1);
  g_pTgaAvatarlist.reset();
}

// Each tick fades the shown afterimages by their growing step; one about to vanish holds. The
// fourth tick refills record 0 at the body.
TEST_F(MyPlayerProcessTest, TheTrailFadesEveryTick) {
  player_.m_trail[3] = {10, 20, 220, 5};
  player_.m_trail[1] = {0, 0, 8, 8};
  player_.m_trail[0] = {0, 0, 30, 3};
  std::vector<int32_t> alphas;
  for (int i = 0; i < 4; ++i) {
    player_.Process();
    alphas.push_back(player_.m_trail[3].alpha);
  }
  EXPECT_EQ(alphas, (std::vector<int32_t>{215, 209, 202, 194}));
  EXPECT_EQ(player_.m_trail[1].alpha, 8);
  EXPECT_EQ(player_.m_trail[2].alpha, 0);
  EXPECT_EQ(player_.m_trail[0].alpha, 220);
  EXPECT_EQ(player_.m_trail[0].fadeStep, 5);
  player_.Reset();
  EXPECT_EQ(player_.m_trail[0].alpha, 0);
}

}  // namespace
}  // namespace vaelmoor::test
