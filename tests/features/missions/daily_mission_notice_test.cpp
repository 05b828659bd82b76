// The daily mission banner's animation.
#include <gtest/gtest.h>

#include <memory>

#include "../features_test_fixture.h"
#include "features/missions/daily_mission.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/stage_messages.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "support/field_own_state_port_fake.h"
#include "support/loopback_server.h"
#include "support/sized_sprite.h"
#include "ui/dialogs/quest_sprite_array.h"

namespace vaelmoor {
namespace {

// Runs the banner on a test clock. Start() brings it from the server's message to its first
// visible update, and At() then moves through it by milliseconds.
class DailyMissionNoticeTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    GetDailyMission().Reset();
    info_->Character().level = 20;
    // The global only borrows the object that info_ owns, so TearDown() sets it back to null
    // before the fixture's members go.
    g_pMyInfoState = info_.get();
    // The first mission id sits at offset 12 of the stored message; a zero there counts as having
    // no missions and stops the banner.
    PutLe32(Window758.message.data() + 12, 3001);
    now_ = 50000;
    SetTestClock(now_, LocalTime{});
  }
  void TearDown() override {
    ClearTestClock();
    SetFieldOwnStatePort(nullptr);
    g_pMyInfoState = nullptr;
    GetDailyMission().Reset();
    FeaturesTest::TearDown();
  }
  // Runs the update at `ms` after the banner starts showing.
  void At(uint32_t ms) {
    // Counts from start_, which Start() sets, so Start() has to run first.
    SetTestClock(start_ + ms, LocalTime{});
    GetDailyMission().UpdateNotice();
  }
  // The field server's 758 with the day's missions, none done: the banner waits seven seconds.
  void Start() {
    DailyMission& m = GetDailyMission();
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
    SetFieldOwnStatePort(&own_);
    own_.level = 20;
    std::vector<uint8_t> message(40);
    WriteFieldMsgHeader(message.data(), 758, 40, 0);
    PutLe32(message.data() + 12, 3001);
    // The message goes through the field server's own dispatch, so the handler that arms the
    // banner is covered as well.
    GetFieldServer().OnPacket(758, message.data(), message.size());
    ASSERT_EQ(Window758.NoticeState, 1);
    // One millisecond short of the delay the banner still waits in state 1; at 7000 it enters
    // state 2, and that moment becomes the zero point for At().
    SetTestClock(now_ + 6999, LocalTime{});
    m.UpdateNotice();
    ASSERT_EQ(Window758.NoticeState, 1);
    start_ = now_ + 7000;
    SetTestClock(start_, LocalTime{});
    m.UpdateNotice();
    ASSERT_EQ(Window758.NoticeState, 2);
  }
  std::unique_ptr<MyInfoState> info_ = std::make_unique<MyInfoState>();
  test::LoopbackServer server_;
  test::FieldOwnStatePortFake own_;
  uint32_t now_ = 0;
  uint32_t start_ = 0;
};

TEST_F(DailyMissionNoticeTest, BannerDropsBouncesAndSettles) {
  ASSERT_NO_FATAL_FAILURE(Start());
  DailyMission& m = GetDailyMission();
  EXPECT_FLOAT_EQ(m.Fade, 234.0f);  // 254, then the first key's step
  struct Key {
    uint32_t ms;
    int32_t y, frame;
  };
  // Each row is reached with a single update, however long the gap, so place and picture follow
  // the elapsed time and not the number of frames. The banner drops past its resting place to 190,
  // settles at 170 and is back at 150 by the end.
  for (const Key& k : {Key{210, 150, 0}, Key{240, 160, 0}, Key{320, 190, 1}, Key{500, 170, 1},
                       Key{700, 170, 3}, Key{770, 170, 4}, Key{2000, 170, 5}, Key{3720, 170, 3},
                       Key{3900, 170, 0}, Key{3990, 150, 0}}) {
    At(k.ms);
    EXPECT_EQ(m.BannerY, k.y) << k.ms;
    EXPECT_EQ(m.Frame, k.frame) << k.ms;
  }
}

TEST_F(DailyMissionNoticeTest, HeadlineRisesFromOneSecondThenTheBannerFadesAndEnds) {
  ASSERT_NO_FATAL_FAILURE(Start());
  DailyMission& m = GetDailyMission();
  // Steps of 16 ms stand for a normal frame rate. The fades move by a fixed amount per update, so
  // jumping straight to 1000 ms would leave them unfinished.
  for (uint32_t ms = 16; ms < 1000; ms += 16) At(ms);
  EXPECT_FLOAT_EQ(m.MarkAlpha, 0.0f);
  // Fade counts downwards while the banner appears: 0 is fully shown, and it rises again on the
  // way out.
  EXPECT_FLOAT_EQ(m.Fade, 0.0f);  // faded in within the first 210 ms
  for (uint32_t ms = 1000; ms < 1300; ms += 16) At(ms);
  EXPECT_FLOAT_EQ(m.MarkAlpha, 255.0f);
  EXPECT_FLOAT_EQ(m.TextAlpha, 0.0f);
  // From 4000 ms the background fades by 10 a frame, then the banner ends.
  At(4001);
  const float fade = m.Fade;
  // Just 1 ms later, yet Fade moves by a full 10, because the step belongs to the update and not
  // to the time passed.
  At(4002);
  EXPECT_FLOAT_EQ(m.Fade, fade + 10.0f);
  // The limit of 40 leaves room to spare: steps of 10 take Fade from 0 past 254 in 26 updates.
  for (int i = 0; i < 40 && Window758.NoticeState == 2; ++i) At(4003 + i);
  EXPECT_EQ(Window758.NoticeState, 3);
}

// Once the banner has ended, its background and headline pictures give up their textures; they
// are kept while it shows.
TEST_F(DailyMissionNoticeTest, TheBannersPicturesGiveUpTheirTexturesWhenItEnds) {
  std::vector<test::ImageDrawCall> calls;
  // Slots 18 and 19 of the shared quest sprites are the banner's background and headline; they are
  // filled with recording images in place, so the banner finds them where it looks.
  jSprite& background = QuestSpriteArray()[18];
  jSprite& strings = QuestSpriteArray()[19];
  for (jSprite* sprite : {&background, &strings}) {
    std::unique_ptr<jSprite> made = test::FramesOfSize({{64, 32}, {16, 16}}, &calls);
    sprite->frames = std::move(made->frames);
    sprite->frameCount = made->frameCount;
    sprite->imagesLoaded = 1;
  }
  // Adds up how often the sprite's images were told to give up their textures. The cast relies on
  // the frames coming from FramesOfSize().
  const auto asides = [](const jSprite& sprite) {
    int n = 0;
    for (int i = 0; i < sprite.frameCount; ++i)
      n += static_cast<const test::RecordingSpriteImage&>(*sprite.frames[i].image).asides();
    return n;
  };
  ASSERT_NO_FATAL_FAILURE(Start());
  for (uint32_t ms = 16; ms < 4001; ms += 16) At(ms);
  EXPECT_EQ(Window758.NoticeState, 2);
  EXPECT_EQ(asides(background) + asides(strings), 0) << "kept while the banner shows";
  for (int i = 0; i < 40 && Window758.NoticeState == 2; ++i) At(4001 + i);
  EXPECT_EQ(Window758.NoticeState, 3);
  // Two frames per sprite, each put aside exactly once.
  EXPECT_EQ(asides(background), 2);
  EXPECT_EQ(asides(strings), 2);
  // The recording images point at the local list of calls, so they are removed from the shared
  // array before that list goes away.
  background.Clear();
  strings.Clear();
}

TEST_F(DailyMissionNoticeTest, NothingMovesBelowLevelElevenOrWithoutMissions) {
  DailyMission& m = GetDailyMission();
  Window758.NoticeState = 4;
  // With no delay left the step is already due, so the level and the mission id are all that can
  // hold the state at 4.
  Window758.NoticeDelay = 0;
  Window758.NoticeStart = now_;
  info_->Character().level = 10;
  m.UpdateNotice();
  EXPECT_EQ(Window758.NoticeState, 4);
  info_->Character().level = 11;
  PutLe32(Window758.message.data() + 12, 0);
  m.UpdateNotice();
  EXPECT_EQ(Window758.NoticeState, 4);
  PutLe32(Window758.message.data() + 12, 3001);
  // Level 11 with a mission is the first combination that passes both conditions, and the state
  // moves on at once.
  m.UpdateNotice();
  EXPECT_EQ(Window758.NoticeState, 5);
}

// The day's message comes with the arrival, often before the stage's first frame brings the
// missions object into being: that object keeps the message and its waiting banner.
TEST_F(DailyMissionNoticeTest, TheDaysMessageOutlivesTheMissionsFirstUse) {
  ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
  SetFieldOwnStatePort(&own_);
  own_.level = 20;
  // Drops the mission id that SetUp() wrote, so the ids checked below can only come from the
  // packet.
  ResetWindow758();
  std::vector<uint8_t> message(40);
  WriteFieldMsgHeader(message.data(), 758, 40, 0);
  PutLe32(message.data() + 12, 3001);
  PutLe32(message.data() + 16, 3002);
  GetFieldServer().OnPacket(758, message.data(), message.size());
  // Constructing the object must not clear Window758. The ids are read from that shared record,
  // which is also why resetting the global object empties what this one reports.
  const DailyMission first_use;
  EXPECT_EQ(first_use.MissionId(0), 3001u);
  EXPECT_EQ(first_use.MissionId(1), 3002u);
  EXPECT_EQ(Window758.NoticeState, 1);
  EXPECT_EQ(Window758.NoticeDelay, 7000u);
  EXPECT_EQ(first_use.Frame, -1);
  // A reset still empties the message.
  GetDailyMission().Reset();
  EXPECT_EQ(first_use.MissionId(0), 0u);
  EXPECT_EQ(Window758.NoticeState, 0);
}

}  // namespace
}  // namespace vaelmoor
