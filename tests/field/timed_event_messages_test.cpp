/*
 * Feeds hand-built messages straight to their handlers and checks what they leave behind. Calls
 * into the game land as strings in a fake port, texts in the notice and box records, and some
 * values in the TimedEvents global. Several tests compare the whole call list after a run of
 * messages, so a message that should do nothing is checked by its absence. Quest timeouts use a
 * second fixture that captures what the client sends.
 */
#include "field/timed_event_messages.h"

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/resource_config.h"
#include "field_sender_test.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/npc_dialog_ids.h"
#include "support/notice_lines_record.h"
#include "support/timed_events_port_fake.h"

namespace vaelmoor::test {
namespace {

using Strings = std::vector<std::string>;

class TimedEventMessagesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    MyCharacterId = 7;
    ClientCodePage = 949;
    for (CGUIDialog* d : {&popup_, &npc_}) {
      d->SetVisible(1);
      GUIManager.dialogList.Add(d);
    }
    popup_.id = kSystemMessageDialogId;
    npc_.id = kNpcDialogId;
  }
  void TearDown() override {
    // The list holds the addresses of popup_ and npc_, which are destroyed with the fixture, so it
    // is emptied first.
    GUIManager.dialogList.RemoveAll();
    ClientCodePage = 0;
    FieldTest::TearDown();
  }
  template <void (*Handle)(const uint8_t*, size_t)>
  static void Run(const std::vector<uint8_t>& m) {
    Handle(m.data(), m.size());
  }
  // The casts keep the bits, so -1 travels as 0xFFFFFFFF. The default 20 bytes are a 12-byte
  // header and two 32-bit words.
  static std::vector<uint8_t> Pair(uint16_t type, int32_t a, int32_t b, uint16_t size = 20) {
    return WordMessage(type, size, {static_cast<uint32_t>(a), static_cast<uint32_t>(b)});
  }
  // The first member counts as the leader. Character 7 is in the party either way; just its place
  // differs.
  void Lead(bool own) { party_.members = {{own ? 7 : 9, "", "", 0}, {own ? 9 : 7, "", "", 0}}; }

  StringTableFixture texts_{
      {1030031, 1050023, 1030026, 1031005, 1012140, 1064029, 1050024, 1010140, 1032013}};
  TimedEventsPortFake events_;
  CGUIDialog popup_, npc_;
};

TEST_F(TimedEventMessagesTest, TheMiniGameStateMovesToItsMapAndDrivesTheHud) {
  Run<&OnMinigameState>(Pair(320, 1, 0));
  EXPECT_EQ((std::pair<uint8_t, uint8_t>{popup_.visible, npc_.visible}),
            (std::pair{uint8_t{0}, uint8_t{0}}));
  EXPECT_EQ(stage_.current_map, (std::array<int32_t, 2>{100, 10}));
  Run<&OnMinigameState>(Pair(320, -1, 150));
  Run<&OnMinigameState>(Pair(320, -1, -5));  // both negative: the notice only
  Lead(false);
  Run<&OnMinigameState>(Pair(320, 5, 0));  // not the leader: an ordinary state
  EXPECT_EQ(events_.calls, (Strings{"StartMinigameHud(1,1,-1)", "SetMinigameRemainingTime(250)",
                                    "SetMinigameState(5)"}));
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1030031");
}

// State 5 is the same message that gave a non-leader SetMinigameState(5) above. For the leader, 5
// and 6 reach neither the HUD nor the map and together leave one notice and one box.
TEST_F(TimedEventMessagesTest, TheLeaderIsToldInsteadOfStarting) {
  Lead(true);
  Run<&OnMinigameState>(Pair(320, 5, 0));
  Run<&OnMinigameState>(Pair(320, 6, 0));
  EXPECT_TRUE(events_.calls.empty());
  EXPECT_EQ(stage_.current_map, (std::array<int32_t, 2>{0, 0}));
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ((std::tuple{NoticeRecords()[0].text, NoticeRecords()[0].r, NoticeRecords()[0].life}),
            (std::tuple{std::u16string(u"T1050023"), 250, 2000}));
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].text, u"T1030026");
}

// Slot 3 is cleared and then followed by the last-player check. Slot 0 leaves no clear, and 6 and
// 1000 try the upper limit from close by and from far off.
TEST_F(TimedEventMessagesTest, PlayersLeavingClearTheirSlots) {
  Run<&OnMinigameEnd>(WordMessage(324, 12, {}));
  Run<&OnMinigamePlayerLeft>(WordMessage(326, 16, {static_cast<uint32_t>(-1)}));
  Run<&OnMinigamePlayerLeft>(WordMessage(326, 16, {0}));
  Run<&OnMinigamePlayerLeft>(WordMessage(326, 16, {3}));
  // A slot beyond the five participants is ignored, the reset test too.
  Run<&OnMinigamePlayerLeft>(WordMessage(326, 16, {6}));
  Run<&OnMinigamePlayerLeft>(WordMessage(326, 16, {1000}));
  EXPECT_EQ(events_.calls, (Strings{"SetMinigameState(3)", "ResetMinigameHud()",
                                    "ClearMinigameSlot(3)", "ResetMinigameHudIfLastPlayer()"}));
}

TEST_F(TimedEventMessagesTest, HandOffsGetTheirCopies) {
  Run<&OnEventReward>(PlainMessage(217, 24));
  Run<&OnMinigameResults>(PlainMessage(328, 20));  // short: the copy is still whole
  Run<&OnBoardGameSeat>(PlainMessage(394, 20));
  Run<&OnBoardGameMessage>(PlainMessage(396, 256));
  Run<&OnBoardGameJoin>(Pair(395, 1, 0, 84));
  Run<&OnBoardGameJoin>(Pair(395, 2, 0, 84));  // refused: the notice
  EXPECT_EQ(events_.calls, (Strings{"OnEventReward()", "ShowMinigameResults()", "OnBoardGameSeat()",
                                    "OnBoardGameMessage()", "OnBoardGameJoin()"}));
  // PlainMessage fills the bytes after the header with their own offsets, so byte 19 holds 19. It
  // is the last of the 20 bytes sent, while the record handed over has the full 36.
  EXPECT_EQ(events_.records[1][19], 19);
  ASSERT_EQ(events_.records[1].size(), 36u);
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1010140");
}

TEST_F(TimedEventMessagesTest, TheMonsterDictionary) {
  ResourceConfiguration config;
  const std::u16string folder = u"./area/table";
  std::copy(folder.begin(), folder.end(), config.table_folder.begin());
  // config is local to this test, so the global pointer to it is cleared again before the test
  // ends.
  ResourceConfig = &config;
  Run<&OnMonsterDictionaryPage>(PlainMessage(365, 1212));
  ResourceConfig = nullptr;
  EXPECT_EQ(events_.page_path, u"./area/table\\mob.mdd");
  // These two messages differ only in their first word. One sets the pieces and the other shows
  // the notice, so that word decides the outcome.
  Run<&OnMonsterDictionaryPieces>(Pair(366, 0, 5));
  Run<&OnMonsterDictionaryPieces>(Pair(366, 1, 5));
  EXPECT_EQ(events_.calls,
            (Strings{"LoadMonsterDictionaryPage()", "SetMonsterDictionaryPieces()"}));
  ASSERT_EQ(NoticeRecords().size(), 1u);
  EXPECT_EQ(NoticeRecords()[0].text, u"T1031005");
}

TEST_F(TimedEventMessagesTest, TheRaidEntryResult) {
  Run<&OnRaidEntryResult>(WordMessage(372, 16, {static_cast<uint32_t>(-1)}));
  EXPECT_TRUE(events_.calls.empty());
  EXPECT_TRUE(Boxes().empty());
  for (uint32_t r : {0u, 1u, 2u}) Run<&OnRaidEntryResult>(WordMessage(372, 16, {r}));
  ASSERT_EQ(Boxes().size(), 3u);
  EXPECT_EQ(Boxes()[2].text, u"T1050024");
  Run<&OnRaidEntryResult>(WordMessage(372, 16, {3}));
  EXPECT_EQ(events_.calls,
            (Strings{"SetRaidTimerDuration(1800000)", "MarkRaidTime()", "SetRaidEntryValue(3)"}));
}

// The raw word is passed on in all three messages, but the duration is derived. The expected
// values fit 25 per unit: 100 * 25 = 2500, and on stage 15 the word 4900 gives 2500 again, as
// (4900 - 4800) * 25 does. The word 4800 gives 0, with a phase and a stage instead of
// MarkRaidTime().
TEST_F(TimedEventMessagesTest, TheRaidTimeByStage) {
  Run<&OnRaidTime374>(WordMessage(374, 16, {4800}));
  EXPECT_EQ(events_.calls, (Strings{"SetRaidTimerDuration(0)", "SetRaidStagePhase(2)",
                                    "SetRaidStage(4)", "SetRaidTimeWord(4800)"}));
  events_.calls.clear();
  Run<&OnRaidTime374>(WordMessage(374, 16, {100}));
  map_.stage = 15;
  Run<&OnRaidTime374>(WordMessage(374, 16, {4900}));
  EXPECT_EQ(events_.calls,
            (Strings{"SetRaidTimerDuration(2500)", "MarkRaidTime()", "SetRaidTimeWord(100)",
                     "SetRaidTimerDuration(2500)", "MarkRaidTime()", "SetRaidTimeWord(4900)"}));
  EXPECT_EQ(TimedEvents.bloodRoomValue, 4900u);
}

// The value 2 is sent on stages 15 and 16 but appears once in the calls, and the 0 does not appear
// at all.
TEST_F(TimedEventMessagesTest, TheRaidStageOnlyOnTheRaidMaps) {
  map_.theme = 23;
  map_.stage = 15;
  Run<&OnRaidStage>(WordMessage(375, 16, {2}));
  map_.stage = 16;
  Run<&OnRaidStage>(WordMessage(375, 16, {0}));
  Run<&OnRaidStage>(WordMessage(375, 16, {2}));
  map_.stage = 17;
  Run<&OnRaidStage>(WordMessage(375, 16, {4}));
  EXPECT_EQ(events_.calls, (Strings{"SetRaidStage(2)", "SetRaidStage(4)", "SetRaidStagePhase(1)"}));
}

TEST_F(TimedEventMessagesTest, TheClockTheRankingAndTheBoardValue) {
  SetTestClock(5000, LocalTime{});
  Run<&OnGameClock>(PlainMessage(352, 36));
  ClearTestClock();
  EXPECT_EQ(TimedEvents.gameClock.Word(32), 0x23222120) << "the whole message, word by word";
  EXPECT_EQ(TimedEvents.gameClock.Word(12), 0x0F0E0D0C);
  EXPECT_EQ(TimedEvents.gameClock.TickBase(), 5000u);
  std::vector<uint8_t> top(460, 0);
  WriteFieldMsgHeader(top.data(), 393, 460, 0);
  PutLe32(top.data() + 20, 2);
  // Value k of entry n sits at 24 + 12 * k + 4 * n, so the table runs by value first, then by
  // entry. For n = 1 and k = 2 that is offset 52, holding 12. The names follow at 72 in fields of
  // 128 bytes, so the second starts at 200.
  for (size_t n = 0; n < 3; ++n)
    for (size_t k = 0; k < 4; ++k)
      PutLe16(top.data() + 24 + 12 * k + 4 * n, static_cast<uint16_t>(10 * n + k));
  std::memcpy(top.data() + 72, "Mira", 4);
  std::memset(top.data() + 200, 'A', 128);  // fills its field, no terminator
  Run<&OnTopThree>(top);
  const TopThreeRecord& record = TimedEvents.topThree;
  EXPECT_EQ(record.count, 2);
  EXPECT_EQ(record.entries[0].name, u"Mira");
  EXPECT_EQ(record.entries[1].values, (std::array<uint16_t, 4>{10, 11, 12, 13}));
  // 127 of the 128 letters survive, as the last place is kept for the terminator.
  EXPECT_EQ(record.entries[1].name, std::u16string(127, u'A'));
  Run<&OnBoardGameValue>(WordMessage(397, 16, {6}));
  Run<&OnBoardGameValue>(WordMessage(397, 16, {0xFFFF}));  // -1 leaves it
  EXPECT_EQ(TimedEvents.boardGameValue, 6);
}

class QuestTimeoutTest : public FieldCheckedSenderTest {
 protected:
  void TearDown() override {
    AccountLevel = 0;
    FieldCheckedSenderTest::TearDown();
  }
  StringTableFixture timeout_texts_{{1032013}};
};

// The word at offset 14 is the result. With 0 the raised account level gets its line and nothing
// is sent; with 0xFFFF a box appears and message 123 carries the quest id 3201.
TEST_F(QuestTimeoutTest, OnlyAFailedTimeoutSendsItsQuest) {
  std::vector<uint8_t> m(16, 0);
  WriteFieldMsgHeader(m.data(), 408, 16, 0);
  PutLe16(m.data() + 12, 3201);
  PutLe16(m.data() + 14, 0);
  AccountLevel = 2;
  OnQuestTimeout(m.data(), m.size());  // sends nothing, the game-master line only
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(NewestLine().text, u"---- QUEST TIMEOUT FAIL ACK ----------");
  PutLe16(m.data() + 14, 0xFFFF);
  AccountLevel = 0;
  // Drops the line from the first call, so the count below speaks for the second call alone.
  MainNoticeLines = CNoticeLines{};
  OnQuestTimeout(m.data(), m.size());
  EXPECT_EQ(MainNoticeLines.count, 0);
  ASSERT_EQ(Boxes().size(), 1u);
  const auto sent = SentBeforeMarker();
  ASSERT_EQ(Types(sent), std::vector<uint32_t>{123});
  EXPECT_EQ(GetLe16(sent[0].data() + 12), 3201);
}

}  // namespace
}  // namespace vaelmoor::test
