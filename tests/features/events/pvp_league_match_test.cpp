/*
 * Feeds hand-packed league messages to the match object and reads its fields back after each one.
 * State announcements (1818) go straight to their handler, while queue results, progress, boards
 * and gauges pass through the event window hand-off. The league object and the 1818 counter are
 * shared state, so an announcement has to open the league before the other messages have an
 * effect, and a closing one makes it drop them again. The last fixture adds a linked field server,
 * so that a map entry arrives as a real message 30.
 */
#include "features/events/pvp_league_match.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "../features_test_fixture.h"
#include "features/features_state.h"
#include "features/features_wiring.h"
#include "field/event_window_messages.h"
#include "field/event_windows_port.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/player_object.h"
#include "state/party_state.h"
#include "state/state_state.h"
#include "support/loopback_server.h"

namespace vaelmoor {
namespace {

template <size_t N>
std::array<uint8_t, N> LeagueMessage(uint16_t id) {
  // Zero-filled, so every field a test does not write reads as 0. The header takes N as the
  // message length and the helpers put their values from offset 12 on.
  std::array<uint8_t, N> m{};
  WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(N), 0);
  return m;
}

class PvpLeagueMatchTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetStateState();
    InstallFeatures();
    // The counter is a global outside the league object, so it is cleared before and after each
    // test.
    LeagueValue1818 = 0;
  }
  void TearDown() override {
    SetEventWindowsPort(nullptr);
    LeagueValue1818 = 0;
    FeaturesTest::TearDown();
  }
  static PvpLeagueMatch& League() { return GetPvpLeagueMatch(); }
  template <size_t N>
  static void Deliver(uint16_t id, const std::array<uint8_t, N>& m) {
    OnEventWindowHandOff(id, m.data(), m.size());
  }
  // Code at +12 and value at +16. This calls the 1818 handler directly and does not go through
  // Deliver like the other helpers.
  static void Announce(int32_t code, int32_t value = 0) {
    auto m = LeagueMessage<20>(1818);
    PutLe32(m.data() + 12, static_cast<uint32_t>(code));
    PutLe32(m.data() + 16, static_cast<uint32_t>(value));
    OnPvpLeagueState(m.data(), m.size());
  }
  static void Progress(int32_t code) {
    auto m = LeagueMessage<16>(1819);
    PutLe32(m.data() + 12, static_cast<uint32_t>(code));
    Deliver(1819, m);
  }
  static void Queue(int32_t result) {
    auto m = LeagueMessage<16>(1817);
    PutLe32(m.data() + 12, static_cast<uint32_t>(result));
    Deliver(1817, m);
  }
  // Kind at +12, own team 1 at +16, entry ids 100 to 103 from +32, current gauges 50 to 53 from
  // +96 and maxima 90 to 93 from +112. The three number ranges do not overlap, so a read from the
  // wrong offset shows up in the comparison.
  static std::array<uint8_t, 212> Board(int32_t kind) {
    auto m = LeagueMessage<212>(1820);
    PutLe32(m.data() + 12, static_cast<uint32_t>(kind));
    PutLe32(m.data() + 16, 1);
    for (uint32_t k = 0; k < 4; ++k) {
      PutLe32(m.data() + 32 + 4 * k, 100 + k);
      PutLe32(m.data() + 96 + 4 * k, 50 + k);
      PutLe32(m.data() + 112 + 4 * k, 90 + k);
    }
    return m;
  }
  test::StringTableFixture texts_{
      {1065171, 1065174, 1065147, 1065149, 1065144, 1065172, 1065173, 1065175, 1065176, 1065177}};
};

TEST_F(PvpLeagueMatchTest, CounterArrivesBeforeTheLeagueOpensAndLaterMessagesWait) {
  Announce(6, 17);
  EXPECT_EQ(LeagueValue1818, 17);
  EXPECT_EQ(League().created, 0);
  // A result of 1 would set joinKind to 1 and add a notice, as the queue test shows. Without an
  // open league it does neither.
  Queue(1);
  EXPECT_EQ(League().joinKind, 0);
  EXPECT_EQ(MainNoticeLines.count, 0);
  Announce(2);
  EXPECT_EQ(League().created, 1);
  EXPECT_EQ(League().active, 1);
  EXPECT_EQ(League().state, 2);
  EXPECT_EQ(League().iconInUse, 1);
  EXPECT_EQ(LeagueValue1818, 0);
  Announce(3);
  EXPECT_EQ(League().active, 0);
  EXPECT_EQ(League().state, 0);
  Progress(4);  // closed: dropped
  EXPECT_EQ(League().state, 0);
}

TEST_F(PvpLeagueMatchTest, QueueResultsShowTheirNotices) {
  Announce(1);
  struct Case {
    int32_t result;
    int32_t text;
    int32_t join_kind;
  };
  // A text of 0 means no notice is expected. Results -7, -6 and 0 share one text, and only 1 and 2
  // set the join kind. The order matters: result 3 follows 2, so it must take joinKind from 1 back
  // to 0.
  const Case cases[] = {{-8, 1065171, 0}, {-7, 1065174, 0}, {-6, 1065174, 0}, {-5, 1065147, 0},
                        {-4, 1065149, 0}, {-3, 1065144, 0}, {-2, 1065172, 0}, {-1, 1065173, 0},
                        {0, 1065174, 0},  {1, 1065175, 1},  {2, 1065176, 1},  {3, 1065177, 0},
                        {4, 0, 0}};
  for (const Case& c : cases) {
    // Emptied on each pass, so a count of 1 can only come from this result.
    MainNoticeLines = CNoticeLines{};
    Queue(c.result);
    if (c.text == 0) {
      EXPECT_EQ(MainNoticeLines.count, 0) << c.result;
    } else {
      ASSERT_EQ(MainNoticeLines.count, 1) << c.result;
      EXPECT_EQ(std::u16string(MainNoticeLines.texts[0]), StringText(c.text)) << c.result;
      EXPECT_EQ(MainNoticeLines.red[0], 255);
      EXPECT_EQ(MainNoticeLines.life[0], 1000);
    }
    EXPECT_EQ(League().joinKind, c.join_kind) << c.result;
  }
}

TEST_F(PvpLeagueMatchTest, ScoreBoardEntriesAndGaugesAndEveryAnnouncementResetsThem) {
  Announce(2);
  Deliver(1820, Board(5));  // a match result changes nothing
  EXPECT_EQ(League().ownTeam, -1);
  EXPECT_EQ(League().scoreBoard.visible, 0);
  Deliver(1820, Board(4));
  EXPECT_EQ(League().scoreBoard.visible, 1);
  EXPECT_EQ(League().ownTeam, 1);
  EXPECT_EQ(League().entryIds, (std::array<int32_t, 4>{100, 101, 102, 103}));
  EXPECT_EQ(League().gaugeCurrent, (std::array<int32_t, 4>{50, 51, 52, 53}));
  EXPECT_EQ(League().gaugeMaximum, (std::array<int32_t, 4>{90, 91, 92, 93}));

  // Entry id at +12, current value at +16, maximum at +20. The slot is found by id: 102 is the
  // third entry of the board, so only index 2 changes.
  auto gauge = LeagueMessage<24>(1821);
  PutLe32(gauge.data() + 12, 102);
  PutLe32(gauge.data() + 16, 7);
  PutLe32(gauge.data() + 20, 70);
  Deliver(1821, gauge);
  EXPECT_EQ(League().gaugeCurrent[2], 7);
  EXPECT_EQ(League().gaugeMaximum[2], 70);
  // The maximum of 70 stays in the message and the current value becomes 1. Index 2 still holding
  // 7 afterwards proves that an unknown id writes nothing.
  PutLe32(gauge.data() + 12, 555);  // not on the board
  PutLe32(gauge.data() + 16, 1);
  Deliver(1821, gauge);
  EXPECT_EQ(League().gaugeCurrent, (std::array<int32_t, 4>{50, 51, 7, 53}));

  // An announcement clears the own team and the gauges but keeps the entry ids.
  Announce(4);
  EXPECT_EQ(League().state, 4);
  EXPECT_EQ(League().ownTeam, -1);
  EXPECT_EQ(League().gaugeCurrent, (std::array<int32_t, 4>{}));
  EXPECT_EQ(League().entryIds[0], 100);

  League().OnEnterLeagueLobby();
  EXPECT_EQ(League().scoreBoard.visible, 0);
  EXPECT_EQ(League().state, 2);
}

TEST_F(PvpLeagueMatchTest, MatchProgressSwitchesEveryPresentCharactersCombatFlag) {
  Announce(2);
  jObject_Player& a = PlacePlayer(3, 31, 100, 100, 1);
  jObject_Player& b = PlacePlayer(7, 32, 120, 100, 1);
  a.m_untargetable = 1;
  b.m_untargetable = 1;
  // Slot 9 is marked free, so the pass over the player table must skip it and leave its flag at 0.
  jObject_Player& absent = g_pProject->players[9];
  absent.inUse = 0;
  Progress(4);
  EXPECT_EQ(League().state, 4);
  EXPECT_EQ(a.m_pvpFlag, 1);
  EXPECT_EQ(b.m_pvpFlag, 1);
  EXPECT_EQ(a.m_untargetable, 0);
  EXPECT_EQ(absent.m_pvpFlag, 0);
  EXPECT_EQ(GetEventWindowsPort().PvpLeagueMatchStateWord(), 4);
  // Join kind and the untargetable mark are set by hand, because code 5 has to be seen clearing
  // both.
  League().joinKind = 1;
  b.m_untargetable = 1;
  Progress(5);
  EXPECT_EQ(a.m_pvpFlag, 0);
  EXPECT_EQ(b.m_untargetable, 0);
  EXPECT_EQ(League().joinKind, 0);
  // Code 31 is not taken over as a state: the league reads 5 after it.
  Progress(31);
  EXPECT_EQ(League().state, 5);
}

TEST_F(PvpLeagueMatchTest, PartyMembersAndLeagueMonsters) {
  auto& members = GetPartyState().PartyMemberTable;
  // Only the third slot is filled here. The table counts as in use once slot 0 has an id, so 44 is
  // found only after 40 is stored there.
  members[2].id = 44;
  EXPECT_FALSE(PvpLeagueMatch::IsPartyMember(44));  // the table is not in use
  members[0].id = 40;
  EXPECT_TRUE(PvpLeagueMatch::IsPartyMember(44));
  EXPECT_TRUE(PvpLeagueMatch::IsPartyMember(40));
  EXPECT_FALSE(PvpLeagueMatch::IsPartyMember(45));
  // Both ends of the range belong to it: 1060051 and 1060055 are league monsters, their outer
  // neighbours are not.
  for (int32_t type : {1060051, 1060055}) EXPECT_TRUE(PvpLeagueMatch::IsLeagueMonsterType(type));
  for (int32_t type : {1060050, 1060056}) EXPECT_FALSE(PvpLeagueMatch::IsLeagueMonsterType(type));
}

// The own character's map entry (message 30) on a linked field: a lobby map of an open league
// hides the score board and puts the league back to waiting; other maps and a closed league
// leave it as it was.
class PvpLeagueLobbyTest : public PvpLeagueMatchTest {
 protected:
  void SetUp() override {
    PvpLeagueMatchTest::SetUp();
    ResetStateState();
    // A fatal assertion inside a helper only leaves that helper. The wrapper makes SetUp stop as
    // well.
    ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server_));
  }
  // The own character's id makes this the player's own map entry. Theme and stage are 16-bit
  // values at +56 and +58.
  static void Enter(int16_t theme, int16_t stage) {
    FieldMsg30 m = Appearance(kOwnId, 100, 100);
    m.SetU16(56, static_cast<uint16_t>(theme));
    m.SetU16(58, static_cast<uint16_t>(stage));
    GetFieldServer().OnPacket(30, m.data(), FieldMsg30::kBytes);
  }
  test::LoopbackServer server_;
};

TEST_F(PvpLeagueLobbyTest, EnteringALobbyMapPutsAnOpenLeagueBackToWaiting) {
  struct Case {
    int16_t theme, stage;
    bool lobby;
  };
  // The lobby maps are stages 1 to 3 of theme 105. Stages 0 and 4 test the two edges, and 104
  // tests the theme.
  const Case cases[] = {{105, 4, false}, {104, 1, false}, {105, 0, false},
                        {105, 1, true},  {105, 2, true},  {105, 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theme * 100 + c.stage);
    // Each pass sets up state 4 and a visible board again, since a lobby case leaves 2 and hidden.
    // The board comes second because the announcement resets the team and gauges.
    Announce(4);
    Deliver(1820, Board(4));
    ASSERT_EQ(League().scoreBoard.visible, 1);
    ASSERT_EQ(League().state, 4);
    Enter(c.theme, c.stage);
    EXPECT_EQ(League().state, c.lobby ? 2 : 4);
    EXPECT_EQ(League().scoreBoard.visible, c.lobby ? 0 : 1);
  }
  Announce(4);
  Announce(3);  // closed: active 0
  // Closing set the state to 0, so 4 is written by hand. If the entry acted on a closed league, it
  // would turn into 2.
  League().state = 4;
  Enter(105, 1);
  EXPECT_EQ(League().state, 4);
}

}  // namespace
}  // namespace vaelmoor
