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

namespace vaelmoor {
namespace {

class DailyMissionNoticeTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    GetDailyMission().Reset();
    info_->Character().level = 20;
    g_pMyInfoState = info_.get();
    PutLe32(Window758.message + 12, 3001);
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
    GetFieldServer().OnPacket(758, message.data(), message.size());
    ASSERT_EQ(Window758.NoticeState, 1);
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
  for (uint32_t ms = 16; ms < 1000; ms += 16) At(ms);
  EXPECT_FLOAT_EQ(m.MarkAlpha, 0.0f);
  EXPECT_FLOAT_EQ(m.Fade, 0.0f);  // faded in within the first 210 ms
  for (uint32_t ms = 1000; ms < 1300; ms += 16) At(ms);
  EXPECT_FLOAT_EQ(m.MarkAlpha, 255.0f);
  EXPECT_FLOAT_EQ(m.TextAlpha, 0.0f);
  // From 4000 ms the background fades by 10 a frame, then the banner ends.
  At(4001);
  const float fade = m.Fade;
  At(4002);
  EXPECT_FLOAT_EQ(m.Fade, fade + 10.0f);
  for (int i = 0; i < 40 && Window758.NoticeState == 2; ++i) At(4003 + i);
  EXPECT_EQ(Window758.NoticeState, 3);
}

TEST_F(DailyMissionNoticeTest, NothingMovesBelowLevelElevenOrWithoutMissions) {
  DailyMission& m = GetDailyMission();
  Window758.NoticeState = 4;
  Window758.NoticeDelay = 0;
  Window758.NoticeStart = now_;
  info_->Character().level = 10;
  m.UpdateNotice();
  EXPECT_EQ(Window758.NoticeState, 4);
  info_->Character().level = 11;
  PutLe32(Window758.message + 12, 0);
  m.UpdateNotice();
  EXPECT_EQ(Window758.NoticeState, 4);
  PutLe32(Window758.message + 12, 3001);
  m.UpdateNotice();
  EXPECT_EQ(Window758.NoticeState, 5);
}

// The day's message comes with the arrival, often before the stage's first frame brings the
// missions object into being: that object keeps the message and its waiting banner.
TEST_F(DailyMissionNoticeTest, TheDaysMessageOutlivesTheMissionsFirstUse) {
  ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
  SetFieldOwnStatePort(&own_);
  own_.level = 20;
  ResetWindow758();
  std::vector<uint8_t> message(40);
  WriteFieldMsgHeader(message.data(), 758, 40, 0);
  PutLe32(message.data() + 12, 3001);
  PutLe32(message.data() + 16, 3002);
  GetFieldServer().OnPacket(758, message.data(), message.size());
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
