/*
 * Drives the gt_ event with messages and a test clock, then checks its fields, the message boxes
 * it raises and the answers other subsystems get through their ports. Incoming messages pass
 * through OnEventWindowHandOff, where the id leads to the handler. State 3 sets the clock to 300
 * seconds, state 4 marks the start, and Update derives the elapsed time and the remaining seconds
 * from that mark, so Update has to run before either is read. A second fixture works on a field
 * link and checks the requests the event sends out.
 */
#include "features/events/gt_event.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "../../stage/stage_link_fixture.h"
#include "../features_test_fixture.h"
#include "charselect/my_char_select.h"
#include "features/features_wiring.h"
#include "field/event_window_messages.h"
#include "field/event_windows_port.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "platform/clock.h"
#include "skills/combat/feature_windows_port.h"
#include "stage/my_stage_notices.h"
#include "stage/stage_click_port.h"
#include "stage/stage_state.h"
#include "world/scene_event_state_port.h"

namespace vaelmoor {
namespace {

// N is both the buffer size and the length written in the header, so a message delivered whole
// agrees with its own header.
template <size_t N>
std::array<uint8_t, N> GtMessage(uint16_t id) {
  std::array<uint8_t, N> m{};
  WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(N), 0);
  return m;
}

class GtEventTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    // A fixed start at 100000 ms makes elapsed times exact; tests move the clock on from here.
    SetTestClock(100000, LocalTime{});
    ClearRecentSystemMessages();
    // The channel index outlives the test and decides whether the event is hidden, so it is saved
    // here and put back in TearDown.
    previous_channel_ = GetMyCharSelect().GetChannelIndex();
  }
  void TearDown() override {
    GetMyCharSelect().SetChannelIndex(previous_channel_);
    ClearTestClock();
    SetEventWindowsPort(nullptr);
    SetSceneEventStatePort(nullptr);
    SetFeatureWindowsPort(nullptr);
    FeaturesTest::TearDown();
  }
  static GtEvent& Gt() { return GetGtEvent(); }
  // Through the dispatcher's hand-off, as the field link delivers it.
  template <size_t N>
  static void Deliver(uint16_t id, const std::array<uint8_t, N>& m) {
    OnEventWindowHandOff(id, m.data(), m.size());
  }
  // Message 931 carries the state as 32 bits at byte 12.
  static void State(int32_t s) {
    auto m = GtMessage<16>(931);
    PutLe32(m.data() + 12, static_cast<uint32_t>(s));
    Deliver(931, m);
  }
  // Gives the recorded box texts as one list, so a single comparison covers both the wording and
  // the number of boxes.
  static std::vector<std::u16string> Boxes() {
    std::vector<std::u16string> texts;
    for (const SystemMessageRecord& r : RecentSystemMessages()) texts.push_back(r.text);
    return texts;
  }
  int32_t previous_channel_ = -1;
  test::StringTableFixture texts_{{1065222, 1010146, 1065221, 1050031, 1050033, 1065234, 1065228}};
};

// The stage and the windows read the event's state word and its timer through the event maps.
TEST_F(GtEventTest, TheEventMapsAnswerTheStateWordAndTheTimerOfTheMessages) {
  EventMapPort& events = GetEventMapPort();
  EXPECT_FALSE(events.GtEventEnabled());
  State(1);
  EXPECT_TRUE(events.GtEventEnabled());
  EXPECT_EQ(events.GtEventState(), 1);
  State(4);
  EXPECT_EQ(events.GtEventState(), 4);
  // State 4 arrived at 100000, so Update at 106000 yields 6000 ms. Without the Update call the
  // port would still answer with the old value.
  SetTestClock(106000, LocalTime{});
  Gt().Update();
  EXPECT_EQ(events.GtEventElapsed(), Gt().Elapsed);
  EXPECT_GT(events.GtEventElapsed(), 5000u);
}

// The table: results -5 to 1, and a value outside it, each with its text or none.
TEST_F(GtEventTest, JoinResultsShowTheirTexts) {
  struct Case {
    int8_t result;
    int32_t text;
  };
  const Case cases[] = {{-5, 1065222}, {-4, 1010146}, {-3, 1065221}, {-2, 1050031}, {-1, 1050033},
                        {0, 0},        {1, 1065234},  {2, 0},        {-6, 0}};
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    auto m = GtMessage<16>(933);
    // The result is a signed byte: -5 travels as 0xFB and must come back as -5. Values without a
    // text are stored as well.
    m[12] = static_cast<uint8_t>(c.result);
    Deliver(933, m);
    EXPECT_EQ(Gt().JoinResult, c.result);
    const std::vector<std::u16string> expected =
        c.text != 0 ? std::vector<std::u16string>{StringText(c.text)}
                    : std::vector<std::u16string>{};
    EXPECT_EQ(Boxes(), expected) << int(c.result);
  }
}

// The case: state 3 then 4 at T0 counts down from 16 s after T0 to 0.
TEST_F(GtEventTest, BattleClockCountsDownFromSixteenSecondsAfterTheStart) {
  // The clock runs down on channel index 4; on another channel the event would be hidden in state
  // 4 and stay at 300.
  GetMyCharSelect().SetChannelIndex(4);
  State(3);
  EXPECT_EQ(Gt().Running, 1);
  EXPECT_EQ(Gt().RemainingSeconds, 300);
  State(4);
  struct Step {
    uint32_t at;
    int32_t seconds;
  };
  // The values fit 300 less the whole seconds past 15000 ms, stopping at 0. At 17500 that is 300 -
  // 2 = 298, and at 15999 the 999 ms do not yet make a second.
  const Step steps[] = {{15999, 300}, {16000, 299}, {17500, 298}, {315000, 0}, {400000, 0}};
  uint32_t now = 0;
  for (const Step& s : steps) {
    // The steps are times since the start, while the clock is moved by the difference from the
    // previous step.
    AdvanceTestClock(s.at - now);
    now = s.at;
    Gt().Update();
    EXPECT_EQ(Gt().RemainingSeconds, s.seconds) << s.at;
  }
  // 940 overrides at once; the next frame recomputes it.
  auto m = GtMessage<16>(940);
  PutLe32(m.data() + 12, 42);
  Deliver(940, m);
  EXPECT_EQ(Gt().RemainingSeconds, 42);
  Gt().Update();
  EXPECT_EQ(Gt().RemainingSeconds, 0);
}

// The stage's frame runs the event's step while it runs, and leaves it alone before.
TEST_F(GtEventTest, TheStageFrameRunsTheBattleClock) {
  GetMyCharSelect().SetChannelIndex(4);
  // Enabled alone does not start the step: the event is not running yet, so the stage's frame
  // leaves Elapsed at 0.
  Gt().Enabled = 1;
  AdvanceTestClock(5000);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(Gt().Elapsed, 0u);
  State(3);
  State(4);
  // The elapsed time counts from state 4, so the earlier 5000 ms do not enter into it. 20000 ms is
  // 5 seconds past 15000, which leaves 295.
  AdvanceTestClock(20000);
  UpdateAfterWorldDialogs(*stage_);
  EXPECT_EQ(Gt().Elapsed, 20000u);
  EXPECT_EQ(Gt().RemainingSeconds, 295);
}

TEST_F(GtEventTest, OffTheEventChannelOnlyTheJoinPhaseShows) {
  GetMyCharSelect().SetChannelIndex(1);
  EXPECT_TRUE(Gt().IsHidden());  // not running
  // State 1 is the join phase and is shown even on channel index 1. State 4 is hidden there and
  // appears once the index is 4.
  State(1);
  EXPECT_FALSE(Gt().IsHidden());
  EXPECT_EQ(Gt().JoinResult, 0);
  State(4);
  EXPECT_TRUE(Gt().IsHidden());
  GetMyCharSelect().SetChannelIndex(4);
  EXPECT_FALSE(Gt().IsHidden());
  State(0);  // only stored: the event keeps running
  EXPECT_EQ(Gt().State, 0);
  EXPECT_EQ(Gt().Running, 1);
  EXPECT_FALSE(Gt().IsHidden());
  // While hidden the countdown does not run.
  GetMyCharSelect().SetChannelIndex(1);
  // State 3 brings the clock back to 300 and state 4 marks a new start. Elapsed then follows the
  // clock even while hidden, but the remaining seconds stay at 300 where channel 4 would reach
  // 295.
  State(3);
  State(4);
  AdvanceTestClock(20000);
  Gt().Update();
  EXPECT_EQ(Gt().RemainingSeconds, 300);
  EXPECT_EQ(Gt().Elapsed, 20000u);
}

TEST_F(GtEventTest, StatesClearWhatTheyName) {
  State(1);
  auto scores = GtMessage<32>(938);
  // The values 7 to 11 fill bytes 12 to 31 in the order SideA, SideB, ScoreA, ScoreB, MatchId.
  for (int i = 0; i < 5; ++i) PutLe32(scores.data() + 12 + 4 * i, static_cast<uint32_t>(7 + i));
  Deliver(938, scores);
  EXPECT_EQ(Gt().SideA, 7);
  EXPECT_EQ(Gt().SideB, 8);
  EXPECT_EQ(Gt().ScoreA, 9);
  EXPECT_EQ(Gt().ScoreB, 10);
  EXPECT_EQ(Gt().MatchId, 11);
  auto join = GtMessage<16>(933);
  join[12] = 1;
  Deliver(933, join);
  // State 5 clears the join result along with the sides and scores checked here, but keeps the
  // match id.
  State(5);
  EXPECT_EQ(Gt().ScoreA, 0);
  EXPECT_EQ(Gt().SideB, 0);
  EXPECT_EQ(Gt().JoinResult, 0);
  EXPECT_EQ(Gt().MatchId, 11);
  // The join result is set again so that state 7 has something to clear. Its box is dropped first,
  // which leaves state 7's own text as the one expected.
  Deliver(933, join);
  ClearRecentSystemMessages();
  State(7);
  EXPECT_EQ(Gt().JoinResult, 0);
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{StringText(1065222)});
  State(2);
  // 0 and 1 are real values of both fields, so -1 marks them as not set.
  EXPECT_EQ(Gt().MatchUpKind, -1);
  EXPECT_EQ(Gt().Result, -1);
}

TEST_F(GtEventTest, MatchUpNamesAndResults) {
  // The kind is at byte 12 and four names of 20 bytes follow at 13, 33, 53 and 73. They are stored
  // with each pair swapped, the second name of a pair before the first.
  auto m = GtMessage<100>(934);
  m[12] = 0;
  std::memcpy(m.data() + 13, "LeftUp", 6);
  std::memcpy(m.data() + 33, "LeftLow", 7);
  std::memcpy(m.data() + 53, "RightUp", 7);
  std::memset(m.data() + 73, 'r', 20);  // no zero: kept within its field
  Deliver(934, m);
  EXPECT_EQ(Gt().MatchUpNames[0], u"LeftLow");
  EXPECT_EQ(Gt().MatchUpNames[1], u"LeftUp");
  EXPECT_EQ(Gt().MatchUpNames[2], std::u16string(20, u'r'));
  EXPECT_EQ(Gt().MatchUpNames[3], u"RightUp");
  // Asserted because the next check indexes with count - 1, which would be -1 without a notice.
  ASSERT_GE(MainNoticeLines.count, 1);
  EXPECT_EQ(std::u16string(MainNoticeLines.texts[MainNoticeLines.count - 1]), StringText(1065228));
  // Kind 1 empties the stored names even though the message still carries them.
  m[12] = 1;
  Deliver(934, m);
  EXPECT_EQ(Gt().MatchUpKind, 1);
  for (const std::u16string& name : Gt().MatchUpNames) EXPECT_TRUE(name.empty());

  struct Case {
    uint8_t byte;
    int32_t result;
  };
  // In each case the stored result equals the lowest bit of the byte: 3, 1 and 5 give 1, while 4,
  // 0 and 2 give 0.
  const Case cases[] = {{3, 1}, {4, 0}, {0, 0}, {1, 1}, {5, 1}, {2, 0}};
  for (const Case& c : cases) {
    auto r = GtMessage<64>(935);
    r[12] = c.byte;
    Deliver(935, r);
    EXPECT_EQ(Gt().Result, c.result) << int(c.byte);
  }
}

TEST_F(GtEventTest, OtherSubsystemsSeeTheRunningEvent) {
  EXPECT_FALSE(GetFeatureWindowsPort().GtEventActive());
  EXPECT_FALSE(GetStageClickPort().GtEventInputOn());
  State(2);
  EXPECT_TRUE(GetFeatureWindowsPort().GtEventActive());
  EXPECT_TRUE(GetEventMapPort().GtEventEnabled());
  EXPECT_TRUE(GetStageClickPort().GtEventInputOn());
  // The battle map needs the stage as well as the theme: 105 with stage 12 counts, 105 with stage
  // 3 does not.
  GetStageState().CurrentTheme = 105;
  GetStageState().CurrentStage = 12;
  EXPECT_TRUE(GetSceneEventStatePort().GtEventOnBattleMap());
  GetStageState().CurrentStage = 3;
  EXPECT_FALSE(GetSceneEventStatePort().GtEventOnBattleMap());
  Gt().Reset();
  EXPECT_FALSE(GetFeatureWindowsPort().GtEventActive());
  // Reset uses -1 because 0 is both a state the event can receive and the reading of a clock that
  // has run out.
  EXPECT_EQ(Gt().State, -1);
  EXPECT_EQ(Gt().RemainingSeconds, -1);
}

TEST_F(GtEventTest, ShortCopiesAreRefused) {
  auto m = GtMessage<100>(934);
  // The lengths are one byte below the full sizes of 16, 100 and 32.
  Gt().OnState(m.data(), 15);
  Gt().OnMatchUp(m.data(), 99);
  Gt().OnScores(m.data(), 31);
  EXPECT_EQ(Gt().Running, 0);
  EXPECT_EQ(MainNoticeLines.count, 0);
}

// The join and status requests on a field link: 932 with its flag and 936 alone, both with the
// send serial 0; a join while one was accepted first shows text 1010146.
class GtEventRequestTest : public test::StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    ResetGtEvent();
    ClearRecentSystemMessages();
  }
  void TearDown() override {
    ResetGtEvent();
    StageLinkTest::TearDown();
  }
  test::StringTableFixture texts_{{1010146, 1065227}};
};

TEST_F(GtEventRequestTest, JoinAndStatusRequestsAreSentAsTheServerReadsThem) {
  GetGtEvent().SendJoin(1);
  EXPECT_TRUE(RecentSystemMessages().empty());
  // 1 is the accepted join. The request after it raises the text but is still sent, as the three
  // collected requests show.
  GetGtEvent().JoinResult = 1;
  GetGtEvent().SendJoin(0);
  ASSERT_EQ(RecentSystemMessages().size(), 1u);
  EXPECT_EQ(RecentSystemMessages()[0].text, StringText(1010146));
  GetGtEvent().RequestStatus();
  std::vector<std::vector<uint8_t>> requests;
  // Other messages on the link are left out by the type at bytes 2 and 3.
  for (auto& m : Sent())
    if (GetLe16(m.data() + 2) == 932 || GetLe16(m.data() + 2) == 936) requests.push_back(m);
  ASSERT_EQ(requests.size(), 3u);
  struct Expected {
    uint16_t type;
    size_t size;
    int flag;
  };
  // A flag of -1 marks the request that has none: 936 is the 12-byte header alone, so reading
  // m[12] would go past its end.
  const Expected expected[] = {{932, 16, 1}, {932, 16, 0}, {936, 12, -1}};
  for (size_t i = 0; i < 3; ++i) {
    const auto& m = requests[i];
    ASSERT_EQ(m.size(), expected[i].size) << i;
    EXPECT_EQ(GetLe16(m.data() + 2), expected[i].type);
    EXPECT_EQ(GetLe16(m.data() + 6), 0x04B9);
    EXPECT_EQ(GetLe32(m.data() + 8), 0u);
    if (expected[i].flag >= 0) {
      EXPECT_EQ(m[12], expected[i].flag) << i;
    }
  }
}

}  // namespace
}  // namespace vaelmoor
