/*
 * Builds raw field messages byte by byte, hands them to the war's handlers and checks what the
 * status object and the ports report afterwards. Message writes the header, Put32 fills values at
 * offsets counted from the start of the message, and Receive dispatches by the id found in the
 * header. State and member messages go in through their own entry functions instead. The fixture
 * installs the features before a test body runs and takes the ports down after it.
 */
#include "features/events/chaos_server_war_status.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "../../support/string_table_fixture.h"
#include "../features_test_fixture.h"
#include "core/screen_size.h"
#include "features/features_wiring.h"
#include "field/realm_war_port.h"
#include "field/war_messages.h"
#include "gui/feature_window_port.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "stage/stage_click_port.h"
#include "stage/stage_frame_feature_port.h"
#include "state/my_info_state.h"
#include "state/own_character.h"

namespace vaelmoor {
namespace {

// The header carries N as the message length, so N has to be the full size, header included. Bytes
// a test does not write stay 0.
template <size_t N>
std::array<uint8_t, N> Message(uint16_t id) {
  std::array<uint8_t, N> m{};
  WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(N), 0);
  return m;
}

template <size_t N>
void Put32(std::array<uint8_t, N>& m, size_t at, int32_t v) {
  PutLe32(m.data() + at, static_cast<uint32_t>(v));
}

class ChaosServerWarStatusTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
  }
  // The hover test points g_pMyInfoState at a local that is already gone when this runs, so the
  // pointer is cleared before the base fixture tears down.
  void TearDown() override {
    SetRealmWarPort(nullptr);
    SetFeatureWindowPort(nullptr);
    g_pMyInfoState = nullptr;
    FeaturesTest::TearDown();
  }
  static ChaosServerWarStatus& War() { return GetChaosServerWarStatus(); }
  static void OnMap(int32_t theme, int32_t stage) {
    GetStageState().CurrentTheme = theme;
    GetStageState().CurrentStage = stage;
  }
  // The id is read back from offset 2 of the header, so the message itself picks its handler.
  template <size_t N>
  static void Receive(std::array<uint8_t, N>& m) {
    OnWarHandOff(GetLe16(m.data() + 2), m.data(), m.size());
  }
  test::StringTableFixture texts_{{1015249}};
};

// The state is sent twice, 1 and then 2, so a port that kept its first answer would fail.
TEST_F(ChaosServerWarStatusTest, StateReachesTheRulesThatAskIt) {
  auto m = Message<16>(783);
  Put32(m, 12, 1);
  OnChaosServerWarState(m.data(), m.size());
  EXPECT_EQ(War().GetState(), 1);
  EXPECT_EQ(GetFeatureWindowPort().ChaosServerWarState(), 1);
  EXPECT_EQ(GetEventMapPort().ChaosServerWarState(), 1);
  Put32(m, 12, 2);
  OnChaosServerWarState(m.data(), m.size());
  EXPECT_EQ(GetFeatureWindowPort().ChaosServerWarState(), 2);
}

// The case of 788: the seventh count of 250000 is stored as 99999, byte +52 closes.
TEST_F(ChaosServerWarStatusTest, EntryCountsAreCappedAndTheEntryFlagStored) {
  auto m = Message<56>(788);
  // Ten counts of four bytes fill +12 to +51, which puts the entry flag directly behind them at
  // +52.
  for (int32_t i = 0; i < 10; ++i) Put32(m, 12 + 4 * i, 100 + i);
  Put32(m, 12 + 4 * 6, 250000);
  m[52] = 0;
  Receive(m);
  EXPECT_EQ(War().entryCounts[6], 99999);
  EXPECT_EQ(War().entryCounts[0], 100);
  EXPECT_EQ(War().entryCounts[9], 109);
  EXPECT_EQ(War().entryOpen, 0);
}

// The names start at +40 in fields of 20 bytes, so the second is at +60 and the third at +80; five
// fields end at +140, where the scores begin. A field without a zero gives 19 characters, and an
// empty one gives text 1015249.
TEST_F(ChaosServerWarStatusTest, ScoresRankingAndGainedScoreAreReadAtTheirOffsets) {
  auto m = Message<160>(784);
  Put32(m, 12, 600);
  for (int32_t i = 0; i < 4; ++i) Put32(m, 16 + 4 * i, 10 * (i + 1));
  Put32(m, 32, 3);
  Put32(m, 36, 55);
  std::memcpy(m.data() + 40, "Brin", 4);
  std::memset(m.data() + 60, 'y', 20);  // no zero in its field
  for (int32_t i = 0; i < 5; ++i) Put32(m, 140 + 4 * i, 90 - i);
  Receive(m);
  EXPECT_EQ(War().remainingTime, 600);
  EXPECT_EQ(War().sideValues, (std::array<int32_t, 4>{10, 20, 30, 40}));
  // Both ranks come from the one value at +32.
  EXPECT_EQ(War().ownRank, 3);
  EXPECT_EQ(War().resultRank, 3);
  EXPECT_EQ(War().ownScore, 55);
  EXPECT_EQ(War().topNames[0], u"Brin");
  EXPECT_EQ(War().topNames[1], std::u16string(19, u'y'));
  EXPECT_EQ(War().topNames[2], StringText(1015249));
  EXPECT_EQ(War().topScores, (std::array<int32_t, 5>{90, 89, 88, 87, 86}));

  auto gained = Message<16>(789);
  Put32(gained, 12, 12);
  Receive(gained);
  EXPECT_EQ(War().gainedScore, 12);
  EXPECT_EQ(War().gainedScoreCountdown, 80);
  // One frame step through the port takes the countdown from 80 to 79.
  GetStageFrameFeaturePort().UpdateWarStatusIcons();
  EXPECT_EQ(War().gainedScoreCountdown, 79);
}

TEST_F(ChaosServerWarStatusTest, ResultSetsThePictureAndMarkOfTheOwnSide) {
  jSprite body;
  jMotionSet motions;
  jObject_MyPlayer* own = g_pProject->CreateMyPlayer(&body, &motions, 1, 0, 0.0, 0.0, 1, 1, 1.0f);
  ASSERT_NE(own, nullptr);
  struct Case {
    int8_t side;
    int32_t winner;
    uint8_t win, lose;
    int32_t mark;
  };
  // With side 0 or 1, a winner equal to the side sets the win flag and any other winner, even 7,
  // the lose flag. The mark follows the winner instead: 1 for winner 1, otherwise 0. Side -1 gets
  // neither flag and the mark stays at -1.
  const Case cases[] = {{0, 0, 1, 0, 0}, {0, 1, 0, 1, 1}, {1, 1, 1, 0, 1},
                        {1, 0, 0, 1, 0}, {1, 7, 0, 1, 0}, {-1, 1, 0, 0, -1}};
  for (const Case& c : cases) {
    War().winPlaying = War().losePlaying = 0;
    War().resultMark = -1;
    own->m_sideByte = c.side;
    auto m = Message<116>(785);
    Put32(m, 12, c.winner);
    Put32(m, 96, 1);
    Put32(m, 100, 2);
    Put32(m, 104, 300);
    Put32(m, 108, 4);
    Receive(m);
    EXPECT_EQ(War().winPlaying, c.win) << int(c.side) << c.winner;
    EXPECT_EQ(War().losePlaying, c.lose) << int(c.side) << c.winner;
    EXPECT_EQ(War().resultMark, c.mark) << int(c.side) << c.winner;
  }
  EXPECT_EQ(War().ownScore, 300);
  EXPECT_EQ(War().resultValue, 4);
  EXPECT_EQ(War().resultValues, (std::array<int32_t, 2>{1, 2}));
  // A short copy changes nothing.
  auto m = Message<116>(785);
  Put32(m, 104, 999);
  // The buffer is whole; only the length passed is one byte under 116, so the 300 from the loop
  // has to survive the 999.
  War().OnResult(m.data(), 115);
  EXPECT_EQ(War().ownScore, 300);
}

// The id is listed only when the stage is 305/2 and the icon object exists; each condition is
// first tried without the other.
TEST_F(ChaosServerWarStatusTest, MemberMessagesOnItsStagesLeaveTheListAsItIs) {
  War().SetState(1);
  auto m = Message<20>(1026);
  Put32(m, 12, 42);
  m[16] = 1;
  OnMap(305, 2);
  OnWarMember(m.data(), m.size());
  EXPECT_EQ(War().punishList[0], -1);
  OnMap(305, 0);  // the lobby goes to the fate war
  OnWarMember(m.data(), m.size());
  EXPECT_EQ(War().punishList[0], -1);
  // The routing itself: with an icon object the stage's message would list the id.
  War().punishIcon = std::make_unique<jObject>();
  // The map is still 305/0 here, so the icon object alone does not get the id listed.
  OnWarMember(m.data(), m.size());
  EXPECT_EQ(War().punishList[0], -1);
  OnMap(305, 2);
  OnWarMember(m.data(), m.size());
  EXPECT_EQ(War().punishList[0], 42);
}

TEST_F(ChaosServerWarStatusTest, MouseMovesNeverHoverItsIcon) {
  MyInfoState info;
  info.Character().level = 100;
  g_pMyInfoState = &info;
  War().SetState(1);
  OnMap(1, 5);
  // State, level and map are set and the pointer is near the top right corner, yet the flag has to
  // stay 0.
  GetStageClickPort().EventBoardsMouseMove(GetScreenWidth() - 40, 10);
  EXPECT_EQ(War().iconHovered, 0);
  EXPECT_EQ(ChaosServerWarWindow(0), nullptr);
}

}  // namespace
}  // namespace vaelmoor
