/*
 * Calls the event message handlers directly with built byte vectors and compares what they did:
 * calls recorded by port fakes, values in globals such as Duel and TimedEvents, message boxes and
 * dialog visibility. The vector's length is passed as the number of bytes received, so a short
 * vector stands for a message that was cut off. Recorded entries add up over a test unless it
 * clears them, and several expected counts include earlier messages. The player list tests extend
 * the same fixture with a realm war and a league fake.
 */
#include "field/event_messages.h"

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "field_test_support.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/quest_call_ids.h"
#include "support/event_features_port_fake.h"
#include "support/event_windows_port_fake.h"
#include "support/realm_war_port_fake.h"
#include "support/timed_events_port_fake.h"

namespace vaelmoor::test {
namespace {

using Strings = std::vector<std::string>;

class EventMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    ClientCodePage = 949;
  }
  void TearDown() override {
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    FieldTest::TearDown();
  }
  // The handler is a template argument, so the templated handlers can be named at the call itself
  // with their message id.
  template <void (*Handle)(const uint8_t*, size_t)>
  static void Run(const std::vector<uint8_t>& m) {
    Handle(m.data(), m.size());
  }
  // All bytes after the header are zero except the one at offset 12, the first one behind it.
  static std::vector<uint8_t> Byte(uint16_t type, uint16_t size, uint8_t value) {
    std::vector<uint8_t> m(size, 0);
    WriteFieldMsgHeader(m.data(), type, size, 0);
    m[12] = value;
    return m;
  }

  StringTableFixture texts_{{1050013, 1064035, 1032002, 1100105}};
  TimedEventsPortFake raid_;
  EventFeaturesPortFake features_;
};

TEST_F(EventMessagesTest, ForwardedIdsGoToTheirFeatureAsTheirCopy) {
  Run<&OnEventFeature<531>>(PlainMessage(531, 100));  // short: zero beyond what arrived
  Run<&OnEventFeature<657>>(PlainMessage(657, 2604));
  ASSERT_EQ(features_.forwarded.size(), 2u);
  EXPECT_EQ(features_.forwarded[0].id, 531u);
  // The copy has a fixed 152 bytes for this id. Of the 100 that arrived the last is at 99, and
  // from 100 on the copy reads zero.
  EXPECT_EQ(features_.forwarded[0].record.size(), 152u);
  EXPECT_EQ(features_.forwarded[0].record[99], 99);
  EXPECT_EQ(features_.forwarded[0].record[100], 0);
  EXPECT_EQ(features_.forwarded[1].record.size(), 2604u);
}

TEST_F(EventMessagesTest, TheCoupleRequestsPartnerNameStaysInItsField) {
  std::vector<uint8_t> m(36, 0);
  WriteFieldMsgHeader(m.data(), 523, 36, 0);
  // The name field runs from 16 to 35, the very end of the message, so a read that waited for a
  // zero would leave the buffer.
  std::memset(m.data() + 16, 'C', 20);  // the whole field, no terminator
  Run<&OnCoupleRequest523>(m);
  // The zero lands at offset 20 with old C letters still behind it; the name must end there and
  // not take them in.
  std::memcpy(m.data() + 16, "Orin\0", 5);
  Run<&OnCoupleRequest523>(m);
  EXPECT_EQ(features_.partners, (std::vector<std::u16string>{std::u16string(20, u'C'), u"Orin"}));
  ASSERT_EQ(features_.forwarded.size(), 2u);
  EXPECT_EQ(features_.forwarded[0].record.size(), 36u);
}

TEST_F(EventMessagesTest, TheBoardGameMessagesWaitForTheirGame) {
  // A message that arrives before the game exists is dropped: after the flag is set, the list
  // holds just the second one.
  Run<&OnEventFeature<558>>(PlainMessage(558, 652));
  EXPECT_TRUE(features_.forwarded.empty());
  features_.qwkeeper = true;
  Run<&OnEventFeature<558>>(PlainMessage(558, 652));
  ASSERT_EQ(features_.forwarded.size(), 1u);
  EXPECT_EQ(features_.forwarded[0].record.size(), 652u);
}

TEST_F(EventMessagesTest, TheRaidEntryReply) {
  // The last four values equal their own offsets, so the expected SetRaidValues(32,20,24,28) shows
  // directly that the word at 32 is passed first. Acceptance needs both leading words to be zero.
  Run<&OnRaidEntryReply>(WordMessage(453, 36, {0, 0, 20, 24, 28, 32}));
  EXPECT_EQ(raid_.calls,
            (Strings{"SetRaidActive(1)", "SetRaidTimerDuration(1800000)", "MarkRaidTime()",
                     "SetRaidValues(32,20,24,28)", "SetRaidPhase(10)"}));
  EXPECT_TRUE(Boxes().empty());
  // With a first word of 0 the second one picks the text: 1, 2 and 9 have their own. Code 12 and a
  // nonzero first word both end at T1100105.
  const std::vector<std::pair<std::vector<uint32_t>, std::u16string>> refusals = {
      {{0, 1}, u"T1050013"},
      {{0, 2}, u"T1064035"},
      {{0, 9}, u"T1032002"},
      {{0, 12}, u"T1100105"},
      {{1, 0}, u"T1100105"}};
  for (const auto& [words, text] : refusals) {
    ResetSystemMessageState();
    raid_.calls.clear();
    const auto m = WordMessage(453, 36, {words[0], words[1]});
    OnRaidEntryReply(m.data(), m.size());
    EXPECT_EQ(raid_.calls, Strings{"SetRaidActive(0)"});
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, text);
  }
}

TEST_F(EventMessagesTest, TheRaidTimeAndPhase) {
  // A second word of 1 starts a timer of 25 and marks the time. With 0 the duration becomes 0, no
  // time is marked, and result 11 and phase 4 are set instead.
  Run<&OnRaidTime455>(WordMessage(455, 20, {0, 1}));
  EXPECT_EQ(raid_.calls, (Strings{"SetRaidTimerDuration(25)", "MarkRaidTime()"}));
  EXPECT_EQ(TimedEvents.raidTimeValue, 1);
  raid_.calls.clear();
  Run<&OnRaidTime455>(WordMessage(455, 20, {0, 0}));
  EXPECT_EQ(raid_.calls,
            (Strings{"SetRaidTimerDuration(0)", "SetRaidResult(11)", "SetRaidPhase(4)"}));
  EXPECT_EQ(TimedEvents.raidTimeValue, 0);
  raid_.calls.clear();
  // The first word must be 0 for the phase to be taken, so of these two messages one call remains.
  Run<&OnRaidPhase>(WordMessage(456, 20, {1, 7}));
  Run<&OnRaidPhase>(WordMessage(456, 20, {0, 7}));
  EXPECT_EQ(raid_.calls, Strings{"SetRaidPhase(7)"});
}

TEST_F(EventMessagesTest, EntryListsKeepToTheirEntriesAndTheBytesReceived) {
  // Entries of 12 bytes start at 16, and 16 + 200 * 12 = 2416, so the message is exactly full
  // while its count claims 300.
  std::vector<uint8_t> m = WordMessage(502, 2416, {300});  // more than the 200 it holds
  Run<&OnPropertyEntries>(m);
  EXPECT_EQ(features_.property_entries.size(), 200u);
  // The five bytes left over make no whole entry. Three are added to the 200 already recorded.
  m = WordMessage(502, 16 + 12 * 3 + 5, {50});  // three whole entries arrived
  Run<&OnPropertyEntries>(m);
  EXPECT_EQ(features_.property_entries.size(), 203u);
  // The limit works the other way too: four entries of 8 bytes arrived, but the count of 2 is
  // kept.
  m = WordMessage(536, 16 + 8 * 4, {2});
  // Offset 24 is the start of the second entry, 16 + 8.
  PutLe32(m.data() + 24, 77);
  Run<&OnCoupleEntries>(m);
  ASSERT_EQ(features_.couple_entries.size(), 2u);
  EXPECT_EQ(GetLe32(features_.couple_entries[1].data()), 77u);
  // A negative count adds nothing, and 500 is cut to the 200 that fit in 1616 bytes, which makes 2
  // + 200 = 202.
  Run<&OnCoupleEntries>(WordMessage(536, 1616, {static_cast<uint32_t>(-4)}));
  Run<&OnCoupleEntries>(WordMessage(536, 1616, {500}));
  EXPECT_EQ(features_.couple_entries.size(), 202u);
}

TEST_F(EventMessagesTest, TheChainCounterStopsAtTen) {
  features_.chain_count = 8;
  // From 8 the counter goes to 9 and 10 and stays there for the last three messages, yet the
  // display starts anew all five times.
  for (int i = 0; i < 5; ++i) Run<&OnChainCounter>(Byte(592, 16, 0));
  EXPECT_EQ(features_.chain_count, 10);
  EXPECT_EQ(std::count(features_.calls.begin(), features_.calls.end(), "StartChainDisplay()"), 5);
  features_.calls.clear();
  Run<&OnChainCounter>(Byte(592, 16, 1));
  EXPECT_EQ(features_.calls, Strings{"RequestChainReset()"});
  // The handler asks for a reset but does not touch the counter itself.
  EXPECT_EQ(features_.chain_count, 10);
}

TEST_F(EventMessagesTest, TheDuelCountdowns) {
  Run<&OnDuelRequestState>(WordMessage(668, 20, {1, 44}));
  EXPECT_EQ((std::tuple{Duel.DuelRequestOpen, Duel.DuelTarget}), (std::tuple{uint8_t{1}, 44u}));
  // State 2 closes the request and starts the notice timer at 160; the target is still replaced,
  // 44 by 45.
  Run<&OnDuelRequestState>(WordMessage(668, 20, {2, 45}));
  EXPECT_EQ((std::tuple{Duel.DuelRequestOpen, Duel.NoticeTimer, Duel.DuelTarget}),
            (std::tuple{uint8_t{0}, 160, 45u}));

  // The words fill offsets 12 to 27, which puts the two players at 20 and 24. The byte at 12 is
  // then overwritten to choose the kind of start.
  auto start = WordMessage(669, 28, {0, 3, 11, 12});
  start[12] = 2;  // changes nothing
  Run<&OnDuelStart>(start);
  EXPECT_EQ(Duel.BattleMatchPlayerA, 0u);
  start[12] = 1;
  // Kind 1 takes both players and sets both countdowns to 120.
  Run<&OnDuelStart>(start);
  EXPECT_EQ((std::tuple{Duel.BattleMatchPlayerA, Duel.BattleMatchPlayerB, Duel.countdownA,
                        Duel.countdownB}),
            (std::tuple{11u, 12u, 120, 120}));
  // Kind 3 takes the players again, so the changed id 21 at offset 20 shows up.
  start[12] = 3;
  PutLe32(start.data() + 20, 21);
  Run<&OnDuelStart>(start);
  EXPECT_EQ(Duel.BattleMatchPlayerA, 21u);
  EXPECT_EQ(features_.calls, (Strings{"CloseTopDialogs()", "ShowBattleMatchIndices()"}));
}

TEST_F(EventMessagesTest, TheDuelOpponentNamesStayInTheirFields) {
  std::vector<uint8_t> m(68, 0);
  WriteFieldMsgHeader(m.data(), 674, 68, 0);
  // Fills 13 to 39. The first name ends at 32 and the second starts at 40, so a read without a
  // limit would run through the gap and into the second name.
  std::memset(m.data() + 13, 'B', 27);  // runs past the 20 bytes of the first name
  std::memcpy(m.data() + 40, "Orin", 4);
  PutLe32(m.data() + 64, 9);
  Run<&OnDuelOpponent>(m);
  EXPECT_EQ(Msg677Pending, 1);
  EXPECT_EQ(Duel.nameA, std::u16string(20, u'B'));
  EXPECT_EQ(Duel.nameB, u"Orin");
  EXPECT_EQ((std::tuple{Duel.duelValue, Duel.AnnounceTimer, Duel.PassTimer}),
            (std::tuple{9, 360, 0}));
  // The byte at 12 decides about the pass timer: 0 left it at 0 above, 1 sets it to 160.
  m[12] = 1;
  Run<&OnDuelOpponent>(m);
  EXPECT_EQ(Duel.PassTimer, 160);
  // The opponent is set once over both messages.
  EXPECT_EQ(features_.calls, Strings{"SetBattleMatchOpponent()"});
}

TEST_F(EventMessagesTest, TheDuelResultPicksItsTimer) {
  Run<&OnDuelResult>(Byte(676, 64, 2));
  EXPECT_EQ((std::tuple{Duel.ShortResultTimer, Duel.ResultTimer, Duel.resultKind}),
            (std::tuple{160, 0, 2}));
  // The byte is read as signed, so 0xFF is stored as -1 and not as 255.
  Run<&OnDuelResult>(Byte(676, 64, 0xFF));
  EXPECT_EQ(Duel.resultKind, -1);
  // Kind 4 runs the long result timer, where kind 2 ran the short one.
  Run<&OnDuelResult>(Byte(676, 64, 4));
  EXPECT_EQ(Duel.ResultTimer, 160);
  EXPECT_EQ(features_.calls.size(), 3u);
}

TEST_F(EventMessagesTest, TheChaosWarBoardReplacesItsStatusWindow) {
  CGUIDialog status, board;
  status.id = kQuestCallDialogId;
  board.id = kQuestCallClosedDialogId;
  board.width = 200;
  GUIManager.dialogList.Add(&status);
  GUIManager.dialogList.Add(&board);
  // The swap needs two things at once, state 1 and a visible status window. Each of the first two
  // messages lacks one of them, and the third has both.
  Run<&OnChaosWarState>(WordMessage(771, 16, {1}));  // the status window is hidden: stored only
  EXPECT_EQ(board.visible, 0);
  status.SetVisible(1);
  Run<&OnChaosWarState>(WordMessage(771, 16, {2}));
  EXPECT_EQ(status.visible, 1);
  Run<&OnChaosWarState>(WordMessage(771, 16, {1}));
  // The board goes to the right edge of the screen: x is the screen width less the board's 200, y
  // is 0.
  EXPECT_EQ((std::tuple{status.visible, board.visible, board.x, board.y}),
            (std::tuple{uint8_t{0}, uint8_t{1}, GetScreenWidth() - 200, 0}));
  EXPECT_EQ(features_.calls,
            (Strings{"SetChaosWarState(1)", "SetChaosWarState(2)", "SetChaosWarState(1)"}));
  auto member = WordMessage(776, 32, {});
  member[28] = 5;
  Run<&OnChaosWarMember>(member);
  ASSERT_EQ(features_.forwarded.size(), 1u);
  EXPECT_EQ(features_.forwarded[0].id, 776u);
  EXPECT_EQ(features_.calls.back(), "SetChaosWarFlag(5)");
}

class FieldPlayerListTest : public EventMessagesTest {
 protected:
  // 545 with `count` promised and `entries` character ids, `bytes` long.
  static std::vector<uint8_t> List(int32_t count, const std::vector<int32_t>& ids, size_t bytes) {
    std::vector<uint8_t> m(bytes, 0);
    WriteFieldMsgHeader(m.data(), 545, static_cast<uint16_t>(bytes), 0);
    PutLe32(m.data() + 12, static_cast<uint32_t>(count));
    // An entry takes 160 bytes from offset 16, with the character id first and a value at 52. Ids
    // that would not fit whole within `bytes` are not written, which lets a test promise more than
    // it sends.
    for (size_t i = 0; i < ids.size() && 16 + 160 * (i + 1) <= bytes; ++i) {
      PutLe32(m.data() + 16 + 160 * i, static_cast<uint32_t>(ids[i]));
      PutLe32(m.data() + 16 + 160 * i + 52, static_cast<uint32_t>(100 + i));
    }
    return m;
  }
  RealmWarPortFake war_;
  EventWindowsPortFake league_;
};

TEST_F(FieldPlayerListTest, EntriesKeepToTheBytesReceivedAndSkipNegativeIds) {
  // The count says 500, but three whole entries and half a fourth arrived. Of those three the one
  // with id -1 is skipped, which leaves 40 and 42.
  Run<&OnFieldPlayerList>(List(500, {40, -1, 42, 43}, 16 + 160 * 3 + 80));
  ASSERT_EQ(stage_.player_entries.size(), 2u);
  EXPECT_EQ(GetLe32(stage_.player_entries[1].data()), 42u);
  EXPECT_TRUE(war_.calls.empty());
}

TEST_F(FieldPlayerListTest, TheExcludedMapsChangeNothingAtAll) {
  // The league is active and the map is one of its own, so its flags would be applied if an
  // excluded map did not stop the handler first.
  league_.league_active = true;
  map_.theme = 105;
  map_.stage = 12;
  for (const auto& [theme, stage] : {std::pair{77, 3}, std::pair{1, 90}}) {
    stage_.warp_theme = theme;
    stage_.warp_stage = stage;
    Run<&OnFieldPlayerList>(List(1, {40}, 16 + 160));
  }
  EXPECT_TRUE(stage_.player_entries.empty());
  EXPECT_TRUE(league_.calls.empty());
  stage_.warp_stage = 91;  // theme 1 elsewhere is not excluded
  Run<&OnFieldPlayerList>(List(1, {40}, 16 + 160));
  EXPECT_EQ(stage_.player_entries.size(), 1u);
  EXPECT_EQ(league_.calls, Strings{"ApplyPvpLeaguePlayerFlags(5)"});
}

TEST_F(FieldPlayerListTest, TheFateWarTakesItsValuesOnItsChannels) {
  war_.fate_state = 1;
  war_.channel = 7;
  // On channel 7 the entries are stored but no war value is set; on 15 both happen. The values 100
  // and 101 come from offset 52 of the entries.
  Run<&OnFieldPlayerList>(List(2, {40, 41}, 16 + 320));
  EXPECT_TRUE(war_.calls.empty());
  war_.channel = 15;
  Run<&OnFieldPlayerList>(List(2, {40, 41}, 16 + 320));
  EXPECT_EQ(war_.calls,
            (Strings{"SetFateWarPlayerValue(0,40,100)", "SetFateWarPlayerValue(1,41,101)"}));
  // Two entries from each message, whatever the channel.
  EXPECT_EQ(stage_.player_entries.size(), 4u);
}

TEST_F(FieldPlayerListTest, TheLeagueFlagsFollowItsState) {
  league_.league_active = true;
  league_.league_state = 4;
  Run<&OnFieldPlayerList>(List(0, {}, 16));  // not on the league's map
  map_.theme = 105;
  map_.stage = 20;
  // An empty list still applies the flags, since they depend on the league and the map and not on
  // the entries.
  Run<&OnFieldPlayerList>(List(0, {}, 16));
  EXPECT_EQ(league_.calls, Strings{"ApplyPvpLeaguePlayerFlags(4)"});
}

}  // namespace
}  // namespace vaelmoor::test
