// The OX quiz: the server's states, the question's countdown with its lock and position report,
// the result phase, the winner list and its closing, and the game master's question.
#include "features/minigame/oxquiz/ox_quiz_event.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../features_test_fixture.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "features/features_wiring.h"
#include "features/minigame/event_map_adapter.h"
#include "field/event_features_port.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "scripting/ox_quiz_port.h"
#include "support/loopback_server.h"
#include "support/player_report_sink_fake.h"
#include "support/string_table_fixture.h"
#include "world/project_file.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Drives the quiz object with the byte messages a server would send and with one Update call per
// frame, then reads its public fields, its three windows and the main notice lines. The helpers
// build messages 493, 495, 496 and 497 and pass them straight to the matching handler, so most
// tests need no connection. Each test starts on the quiz map with a newly created quiz object; the
// map is global stage state that a test may switch at any point. The countdown, the banner and the
// result phase are counted in Updates, while the closing of the winner window follows the test
// clock.
class OxQuizEventTest : public test::FeaturesTest {
 protected:
  // The GUI is reset before the quiz object is created, because creation already builds the three
  // windows and enters them in the relayout slots.
  void SetUp() override {
    FeaturesTest::SetUp();
    ResetGuiState();
    OnQuizMap(true);
    quiz_ = &CreateOxQuizEvent();
  }
  // Undoes the globals a test may have touched. LocalPlayer may still point to an object on the
  // finished test's stack, so it is dropped here. Two tests reach this point after releasing the
  // quiz themselves, so ReleaseOxQuizEvent has to accept a second call.
  void TearDown() override {
    ReleaseOxQuizEvent();
    GUIManager.dialogList.RemoveAll();
    stage_->LocalPlayer = nullptr;
    AccountLevel = 0;
    ClearTestClock();
    ResetGuiState();
    FeaturesTest::TearDown();
  }
  // Theme 100 with stage 40 is the quiz map, and theme 1 with stage 5 stands for any other place.
  // The quiz object is not told of the switch; it sees it at its next call.
  static void OnQuizMap(bool on) {
    GetStageState().CurrentTheme = on ? 100 : 1;
    GetStageState().CurrentStage = on ? 40 : 5;
  }
  // N is the length of the whole message, header included, and is also written into the header.
  // The buffer starts zeroed, so a field that a helper leaves alone reads as 0. Payloads begin at
  // byte 12.
  template <size_t N>
  static std::array<uint8_t, N> Message(uint16_t id) {
    std::array<uint8_t, N> m{};
    WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(N), 0);
    return m;
  }
  // The state travels as a single byte, so -1 goes out as 0xFF.
  void State(int8_t s) {
    auto m = Message<16>(493);
    m[12] = static_cast<uint8_t>(s);
    quiz_->OnStateMessage(m.data(), m.size());
  }
  // The text field covers bytes 12 to 411 and the number follows at 412, so callers keep the text
  // within 400 bytes. A shorter text is ended by the zeroes already in the buffer.
  void Question(const std::string& text, int8_t number) {
    auto m = Message<416>(495);
    std::memcpy(m.data() + 12, text.data(), text.size());
    m[412] = static_cast<uint8_t>(number);
    quiz_->OnQuestionMessage(m.data(), m.size());
  }
  // Both counts travel as single signed bytes: -3 goes out as 0xFD and has to come back as -3.
  void Result(uint8_t value, int8_t first, int8_t second) {
    auto m = Message<16>(496);
    m[12] = value;
    m[13] = static_cast<uint8_t>(first);
    m[14] = static_cast<uint8_t>(second);
    quiz_->OnResultMessage(m.data(), m.size());
  }
  // Four name fields of 20 bytes fill bytes 12 to 91, and the count follows at 92. The count is
  // independent of the names, which lets a test announce six winners with four names. A name of 20
  // bytes or more leaves no terminator in its field.
  void Winners(const std::vector<std::string>& names, int32_t count) {
    auto m = Message<96>(497);
    for (size_t i = 0; i < names.size() && i < 4; ++i)
      std::memcpy(m.data() + 12 + 20 * i, names[i].data(), std::min<size_t>(names[i].size(), 20));
    PutLe32(m.data() + 92, static_cast<uint32_t>(count));
    quiz_->OnWinnersMessage(m.data(), m.size());
  }
  // A missing control gives the same empty text as an empty one, so only a comparison with a
  // non-empty text also proves that the control exists.
  std::u16string StaticText(CGUIDialog& window, uint32_t id) {
    CGUIStatic* control = window.GetStatic(id);
    return control != nullptr ? std::u16string(control->text) : u"";
  }
  // A missing control counts as hidden.
  bool StaticShown(CGUIDialog& window, uint32_t id) {
    CGUIStatic* control = window.GetStatic(id);
    return control != nullptr && control->visible != 0;
  }
  // Lines are appended, so the newest is at count - 1; the check on count keeps index -1 from
  // being read when nothing was posted.
  std::u16string NewestNotice() const {
    return MainNoticeLines.count > 0 ? MainNoticeLines.GetLine(MainNoticeLines.count - 1) : u"";
  }

  // Ids of the first list read back as T and the number, so a test can tell which string was used.
  // String 1015057 needs a real format, because the winner list puts a number into it.
  test::StringTableFixture quiz_strings_{
      {1140003, 1140004, 1140005, 1140236, 1140237, 1140238, 1010057, 1043030},
      {{1015057, "and %d more"}}};
  // Borrowed: ReleaseOxQuizEvent ends the object, so a test that calls it sets this to null.
  OxQuizEvent* quiz_ = nullptr;
};

// State 2 is set first so that an ignored message can be told from one that resets the state to 0.
// State 7 lies within one to ten and is refused here all the same; the winner message is what
// leads to it.
TEST_F(OxQuizEventTest, StatesOutsideOneToTenAndSevenToNineChangeNothing) {
  State(2);
  for (int8_t s : {0, 11, 7, 8, 9, -1}) {
    State(s);
    EXPECT_EQ(quiz_->GetState(), 2) << int{s};
    EXPECT_EQ(quiz_->bannerKind, -1) << int{s};
  }
  for (int8_t s : {2, 4, 5}) {
    State(s);
    EXPECT_EQ(quiz_->GetState(), s);
  }
  // State 6 is taken like the others but also starts banner 5 with a full timer of 240.
  State(6);
  EXPECT_EQ(quiz_->GetState(), 6);
  EXPECT_EQ(quiz_->bannerKind, 5);
  EXPECT_EQ(quiz_->bannerTimer, 240);
}

TEST_F(OxQuizEventTest, TheAnnouncementAndTheEndPostTheirNotices) {
  State(1);
  EXPECT_EQ(quiz_->GetState(), 1);
  EXPECT_EQ(NewestNotice(), u"T1140003");
  // No monster types on the test map: the actors stay null.
  EXPECT_EQ(quiz_->host, nullptr);
  // The window and the lock are set by hand so that state 10 has something to undo.
  quiz_->winnerWindow.SetVisible(1);
  quiz_->OxQuizLock = 1;
  State(10);
  EXPECT_EQ(quiz_->GetState(), 10);
  EXPECT_FALSE(quiz_->IsWinnerWindowShown());
  EXPECT_EQ(quiz_->OxQuizLock, 0);
  EXPECT_EQ(NewestNotice(), u"T1140004");
  // The colours are stored per line under the same index as the texts, so this reads the colour of
  // the notice just checked.
  EXPECT_EQ(MainNoticeLines.green[MainNoticeLines.count - 1], 200);
}

// Covers an ordinary player on the map, a game master on the map and a game master elsewhere. The
// first gets neither a window nor a notice.
TEST_F(OxQuizEventTest, TheAskingStateOpensTheWindowOnlyForGameMastersOnTheMap) {
  State(3);
  EXPECT_FALSE(quiz_->IsGmWindowShown());
  EXPECT_EQ(MainNoticeLines.count, 0);
  AccountLevel = 2;
  // A result left from an earlier question is planted here; opening the window has to put it back
  // to -1.
  quiz_->SetResult(1);
  State(3);
  EXPECT_TRUE(quiz_->IsGmWindowShown());
  EXPECT_EQ(quiz_->GetResult(), -1);
  EXPECT_NE(quiz_->gmWindow.GetIMEEditBox(kOxQuizQuestionEdit), nullptr);
  // The window is hidden by hand, so it could only be visible again if the next state 3 opened it.
  // Off the map the game master gets notice 1140005 instead.
  quiz_->gmWindow.SetVisible(0);
  OnQuizMap(false);
  State(3);
  EXPECT_FALSE(quiz_->IsGmWindowShown());
  EXPECT_EQ(NewestNotice(), u"T1140005");
}

// The same message is sent twice, first off the map, where it must leave the state at 0 and the
// window closed.
TEST_F(OxQuizEventTest, AQuestionOnTheQuizMapStartsTheCountdownAt1240) {
  OnQuizMap(false);
  Question("Is the sea salty?", 3);
  EXPECT_EQ(quiz_->GetState(), 0);
  EXPECT_FALSE(quiz_->IsQuestionWindowShown());

  OnQuizMap(true);
  Question("Is the sea salty?", 3);
  EXPECT_EQ(quiz_->GetState(), 4);
  EXPECT_EQ(quiz_->countdown, 1240);
  EXPECT_EQ(quiz_->questionNumber, 3);
  EXPECT_EQ(quiz_->GetResult(), -1);
  EXPECT_TRUE(quiz_->IsQuestionWindowShown());
  EXPECT_EQ(StaticText(quiz_->questionWindow, kOxQuizQuestionText), u"Is the sea salty?");
  for (uint32_t id : {kOxQuizQuestionText, kOxQuizQuestionNumber, kOxQuizSecondsLeft})
    EXPECT_TRUE(StaticShown(quiz_->questionWindow, id)) << id;

  // Each Update takes one off: 1240 - 300 = 940. A question arriving in the middle starts again at
  // 1240 instead of using up the rest.
  for (int i = 0; i < 300; ++i) quiz_->Update();
  EXPECT_EQ(quiz_->countdown, 940);
  Question("Again?", 4);
  EXPECT_EQ(quiz_->countdown, 1240);
}

TEST_F(OxQuizEventTest, AQuestionTextIsReadWithinItsFieldWithoutATerminator) {
  auto m = Message<416>(495);
  // All 400 bytes are filled, so no zero ends the text before the number at byte 412. The window
  // shows 399 characters, as one place goes to the terminator.
  std::memset(m.data() + 12, 'a', 400);
  m[412] = 9;
  quiz_->OnQuestionMessage(m.data(), m.size());
  EXPECT_EQ(StaticText(quiz_->questionWindow, kOxQuizQuestionText), std::u16string(399, u'a'));
  EXPECT_EQ(quiz_->questionNumber, 9);
  // A short copy is refused.
  Question("x", 1);
  // The same buffer carries number 9, so a question number still at 1 proves that the 100-byte
  // copy was not read.
  quiz_->OnQuestionMessage(m.data(), 100);
  EXPECT_EQ(quiz_->questionNumber, 1);
}

TEST_F(OxQuizEventTest, TheCountdownLocksAt160AndReportsThePositionOnce) {
  // The player is declared before the sink that is built on it and so outlives it. The stage keeps
  // a plain pointer to it until TearDown.
  jObject_MyPlayer own;
  own.serverId = kOwnId;
  own.SetPos(321.0, 654.0);
  stage_->LocalPlayer = &own;
  test::PlayerReportSinkFake sink(own);
  Question("Q", 1);
  std::vector<int32_t> banner_at_1000;
  // Runs from 1240 down to 160. Each path through the body calls Update exactly once, as otherwise
  // the loop would not end or would step over the values it looks for.
  while (quiz_->countdown > 160) {
    if (quiz_->countdown == 1000) {
      quiz_->Update();
      // Copied at once, because the following Updates count bannerTimer down from 240.
      banner_at_1000 = {quiz_->bannerKind, quiz_->bannerColourKind, quiz_->bannerTimer};
      continue;
    }
    if (quiz_->countdown == 440) {
      quiz_->Update();
      EXPECT_EQ(quiz_->bannerKind, 10);
      EXPECT_GE(quiz_->speechRow, 0);
      EXPECT_LE(quiz_->speechRow, 2);
      EXPECT_GE(quiz_->speechLine, 0);
      EXPECT_LE(quiz_->speechLine, 3);
      continue;
    }
    quiz_->Update();
    EXPECT_EQ(quiz_->OxQuizLock, 0);
  }
  ASSERT_EQ(banner_at_1000.size(), 3u);
  // Either banner may be chosen at this point, while its colour kind and its duration are fixed.
  EXPECT_TRUE(banner_at_1000[0] == 0 || banner_at_1000[0] == 1);
  EXPECT_EQ(banner_at_1000[1], 1);
  EXPECT_EQ(banner_at_1000[2], 240);
  EXPECT_TRUE(sink.sent.empty());

  // This is the Update that starts at countdown 160. It sets the lock, which was still 0 after the
  // one before.
  quiz_->Update();
  EXPECT_EQ(quiz_->OxQuizLock, 1);
  // The lock is what holds the stage's keys, on the quiz map only.
  EventMapAdapter maps;
  EXPECT_TRUE(maps.OxQuizHoldsKeys());
  OnQuizMap(false);
  EXPECT_FALSE(maps.OxQuizHoldsKeys());
  OnQuizMap(true);
  // Takes the countdown from 159 to 59. A report repeated on each locked frame would leave far
  // more than two entries in the sink; one report makes two, the first to 'b' and the second to
  // 'r'.
  for (int i = 0; i < 100; ++i) quiz_->Update();
  ASSERT_EQ(sink.sent.size(), 2u);
  EXPECT_EQ(sink.sent[0].to, 'b');
  EXPECT_EQ(sink.sent[1].to, 'r');
  // Both copies hold the message id 39 at byte 2, the player's id at 12 and the position as two
  // 32-bit floats at 16 and 20. The values 321 and 654 are exact as floats, so they can be
  // compared for equality.
  for (const auto& m : sink.sent) {
    ASSERT_EQ(m.bytes.size(), 48u);
    EXPECT_EQ(GetLe16(m.bytes.data() + 2), 39);
    EXPECT_EQ(GetLe32(m.bytes.data() + 12), static_cast<uint32_t>(kOwnId));
    float x = 0, y = 0;
    std::memcpy(&x, m.bytes.data() + 16, 4);
    std::memcpy(&y, m.bytes.data() + 20, 4);
    EXPECT_EQ(x, 321.0f);
    EXPECT_EQ(y, 654.0f);
  }
  // In the copy to 'r' the player's id is also expected at byte 8.
  EXPECT_EQ(GetLe32(sink.sent[1].bytes.data() + 8), static_cast<uint32_t>(kOwnId));
}

TEST_F(OxQuizEventTest, TheEndOfTheCountdownStartsTheResultPhase) {
  Question("Q", 1);
  // Cleared so that the 1 set at the end of the result phase can be seen.
  quiz_->joined = 0;
  // Skips the first 1239 frames of the question.
  quiz_->countdown = 1;
  // Going from 1 to 0 does not yet end the question. The phase changes in the next Update, which
  // finds the countdown at 0, so a full question takes 1240 + 1 Updates.
  quiz_->Update();
  EXPECT_EQ(quiz_->countdown, 0);
  EXPECT_EQ(quiz_->GetState(), 4);
  quiz_->Update();
  EXPECT_EQ(quiz_->GetState(), 5);
  EXPECT_FALSE(quiz_->IsQuestionWindowShown());
  EXPECT_FALSE(StaticShown(quiz_->questionWindow, kOxQuizQuestionText));
  EXPECT_FALSE(StaticShown(quiz_->questionWindow, kOxQuizQuestionNumber));
  EXPECT_EQ(quiz_->resultFrames, 240);
  EXPECT_EQ(quiz_->countdown, 0);
  // Takes resultFrames from 240 to 1. The lock is set again before each Update to show that the
  // phase clears it on every frame and not just on entry.
  for (int i = 0; i < 239; ++i) {
    quiz_->OxQuizLock = 1;
    quiz_->Update();
    EXPECT_EQ(quiz_->OxQuizLock, 0);
    EXPECT_EQ(quiz_->bannerKind, 4);
  }
  EXPECT_EQ(quiz_->joined, 0);
  // The 240th Update ends the phase, and only then is joined set to 1.
  quiz_->Update();
  EXPECT_EQ(quiz_->resultFrames, 0);
  EXPECT_EQ(quiz_->joined, 1);
}

// The question arrives while still on the map, so there is a running countdown that has to stand
// still after the player leaves.
TEST_F(OxQuizEventTest, OffTheQuizMapNothingRuns) {
  Question("Q", 1);
  OnQuizMap(false);
  // Set by hand so that a banner is running as well; its timer must stay at 200.
  quiz_->bannerTimer = 200;
  for (int i = 0; i < 50; ++i) quiz_->Update();
  EXPECT_EQ(quiz_->countdown, 1240);
  EXPECT_EQ(quiz_->bannerTimer, 200);
  // The value 1 would give result 1 on the map. Here neither the result nor the counts are taken.
  Result(1, 2, 3);
  EXPECT_EQ(quiz_->GetResult(), -1);
  EXPECT_EQ(quiz_->firstCount, 0);
}

// Values 0 and 1 become the result. The others put it back to -1 but still deliver their counts,
// and of those sent here only 2 starts a banner.
TEST_F(OxQuizEventTest, ResultsSetTheFrameAndTheSignedCounts) {
  Result(1, -3, 7);
  EXPECT_EQ(quiz_->GetResult(), 1);
  EXPECT_EQ(quiz_->firstCount, -3);
  EXPECT_EQ(quiz_->secondCount, 7);
  Result(0, 1, 2);
  EXPECT_EQ(quiz_->GetResult(), 0);
  // The result was 0 just before, so -1 shows that an unknown value clears it instead of leaving
  // it alone.
  Result(5, 4, 4);
  EXPECT_EQ(quiz_->GetResult(), -1);
  EXPECT_EQ(quiz_->bannerKind, -1);
  // The host's announcement shows its banner without a host.
  ASSERT_EQ(quiz_->host, nullptr);
  Result(2, 12, 0);
  EXPECT_EQ(quiz_->GetResult(), -1);
  EXPECT_EQ(quiz_->bannerKind, 3);
  EXPECT_EQ(quiz_->bannerColourKind, 1);
  EXPECT_EQ(quiz_->bannerTimer, 240);
  EXPECT_EQ(quiz_->firstCount, 12);
}

TEST_F(OxQuizEventTest, TheBannerFadesInAboveTimer160AndOutBelow60) {
  Result(2, 1, 0);
  std::vector<int32_t> alphas;
  // Records one alpha for each Update, so alphas[i] belongs to the Update that begins with the
  // timer at 240 - i.
  while (quiz_->bannerTimer > 0) {
    quiz_->Update();
    alphas.push_back(quiz_->bannerAlpha);
  }
  ASSERT_EQ(alphas.size(), 240u);
  // The alpha rises by 6 per Update: 6, 12 and so on up to 252 after 42 of them, and the 43rd
  // would give 258, which is cut to 255.
  EXPECT_EQ(alphas[0], 6);
  EXPECT_EQ(alphas[79], 255);   // 80 frames above 160: capped at 255
  EXPECT_EQ(alphas[180], 255);  // held from 160 down to 60
  // This Update begins at timer 59, the first value below 60, and takes off the first 6.
  EXPECT_EQ(alphas[181], 249);
  // After 41 steps down 255 - 246 = 9 is left, then 3. The next step would give -3 and stops at 0.
  EXPECT_EQ(alphas[221], 255 - 6 * 41);
  EXPECT_EQ(alphas[222], 3);
  EXPECT_EQ(alphas[223], 0);
  EXPECT_EQ(alphas.back(), 0);
  // With the timer at 0 a further Update leaves the alpha as it is.
  quiz_->Update();
  EXPECT_EQ(quiz_->bannerAlpha, alphas.back());
}

TEST_F(OxQuizEventTest, NoWinnersShowOnlyTheNoWinnerText) {
  // An empty list still opens the window, moves to state 7 and sets joined. The count goes into
  // secondCount, the field that result messages use as well.
  Winners({"", "", "", ""}, 0);
  EXPECT_EQ(quiz_->GetState(), 7);
  EXPECT_EQ(quiz_->joined, 1);
  EXPECT_EQ(quiz_->secondCount, 0);
  EXPECT_TRUE(quiz_->IsWinnerWindowShown());
  EXPECT_EQ(StaticText(quiz_->winnerWindow, kOxQuizWinnerFirst), u"T1140236");
  EXPECT_TRUE(StaticShown(quiz_->winnerWindow, kOxQuizWinnerFirst));
  // The ids run on from the first name to the line for the remaining winners, so this covers every
  // line below the text.
  for (uint32_t id = kOxQuizWinnerFirst + 1; id <= kOxQuizWinnerMore; ++id)
    EXPECT_FALSE(StaticShown(quiz_->winnerWindow, id)) << id;
}

TEST_F(OxQuizEventTest, SixWinnersShowFourNamesAndTwoMore) {
  // The fourth name fills its 20 bytes without a terminator.
  Winners({"Ann", "Bo", "Cy", "DddddddddddddddddddX"}, 6);
  // The whole number of winners is kept, not the number of names: 6 winners less the 4 shown give
  // the "and 2 more" below.
  EXPECT_EQ(quiz_->secondCount, 6);
  // At most 20 characters with the terminator.
  const std::array<std::u16string, 4> names = {u"Ann", u"Bo", u"Cy", u"Ddddddddddddddddddd"};
  // The fourth name arrives as 20 characters and is shown as 19; its final X gives way to the
  // terminator.
  for (uint32_t i = 0; i < 4; ++i) {
    EXPECT_EQ(StaticText(quiz_->winnerWindow, kOxQuizWinnerFirst + i), names[i]);
    EXPECT_TRUE(StaticShown(quiz_->winnerWindow, kOxQuizWinnerFirst + i));
  }
  EXPECT_EQ(StaticText(quiz_->winnerWindow, kOxQuizWinnerMore), u"and 2 more");
  EXPECT_TRUE(StaticShown(quiz_->winnerWindow, kOxQuizWinnerMore));

  // The shorter list goes into the same window, so the third and fourth names and the line for the
  // rest, all filled a moment ago, have to be hidden again.
  Winners({"Ann", "Bo"}, 2);
  EXPECT_TRUE(StaticShown(quiz_->winnerWindow, kOxQuizWinnerFirst + 1));
  for (uint32_t id = kOxQuizWinnerFirst + 2; id <= kOxQuizWinnerMore; ++id)
    EXPECT_FALSE(StaticShown(quiz_->winnerWindow, id)) << id;
}

// The window stays open on the map however old it is. Elsewhere it closes once more than 10000
// clock units have passed.
TEST_F(OxQuizEventTest, TheWinnerWindowClosesByItselfOnlyOffTheQuizMap) {
  SetTestClock(5000, LocalTime{});
  Winners({"Ann"}, 1);
  AdvanceTestClock(60000);
  quiz_->UpdateWinnerWindow();
  EXPECT_TRUE(quiz_->IsWinnerWindowShown());

  // Sent again to start the time anew at 65000; the first list is already 60000 old and would
  // close at once off the map.
  Winners({"Ann"}, 1);
  OnQuizMap(false);
  // At 75000 exactly 10000 have passed, which is not yet enough. The single unit added next closes
  // the window.
  AdvanceTestClock(10000);
  quiz_->UpdateWinnerWindow();
  EXPECT_TRUE(quiz_->IsWinnerWindowShown());
  AdvanceTestClock(1);
  // Set by hand to show that closing by itself clears the lock, sets state 10 and posts the notice
  // just as a state 10 message does.
  quiz_->OxQuizLock = 1;
  quiz_->UpdateWinnerWindow();
  EXPECT_FALSE(quiz_->IsWinnerWindowShown());
  EXPECT_EQ(quiz_->GetState(), 10);
  EXPECT_EQ(quiz_->OxQuizLock, 0);
  EXPECT_EQ(NewestNotice(), u"T1140004");
}

TEST_F(OxQuizEventTest, TheQuestionOfTheGameMasterGoesOutIn416Bytes) {
  test::LoopbackServer server;
  // A fatal assertion inside a helper returns only from that helper, so the macro is needed to
  // stop the test when the link fails.
  ASSERT_NO_FATAL_FAILURE(test::LinkFieldServer(server));
  AccountLevel = 1;
  State(3);
  ASSERT_TRUE(quiz_->IsGmWindowShown());
  CGUIIMEEditBox* edit = quiz_->gmWindow.GetIMEEditBox(kOxQuizQuestionEdit);
  ASSERT_NE(edit, nullptr);
  // Each of the 200 characters becomes one byte, so the text fills bytes 13 to 212 and the
  // remainder up to 416 must be zero.
  const std::u16string question(200, u'q');
  edit->buffer.SetText(question.c_str(), static_cast<int32_t>(question.size()));
  // Sends the question with 1 in byte 12 and hides the window, so the next state 3 has to open it
  // again.
  quiz_->OnAnswerO();
  EXPECT_FALSE(quiz_->IsGmWindowShown());

  State(3);
  quiz_->OnAnswerX();  // empty: refused
  // Keeps the questions, id 494, out of whatever the client sent; the size is checked before the
  // id at bytes 2 and 3 is read. Exactly one entry shows that the empty question stayed behind.
  std::vector<std::vector<uint8_t>> sent;
  for (const auto& m : test::ClientMessages(server, 416))
    if (m.size() >= 4 && GetLe16(m.data() + 2) == 494) sent.push_back(m);
  ASSERT_EQ(sent.size(), 1u);
  const auto& m = sent[0];
  ASSERT_EQ(m.size(), 416u);
  EXPECT_EQ(m[12], 1);
  for (size_t i = 13; i < 213; ++i) ASSERT_EQ(m[i], 'q') << i;
  for (size_t i = 213; i < 416; ++i) ASSERT_EQ(m[i], 0) << i;
}

// Types 1090001 and 1090003 give figures 0 and 2. Nothing is registered for figure 1, so it stays
// null.
TEST_F(OxQuizEventTest, TheAnnouncementBuildsTheActorsOfTheirMonsterTypes) {
  // Only the host's type and two figures' types exist.
  for (int32_t type : {1005002, 1090001, 1090003}) {
    auto record = std::make_unique<MonsterTypeRecord>();
    record->typeId = type;
    record->spriteFile.Assign(u"/missing.spr");
    record->motionFile.Assign(u"/missing.mot");
    // Brings the list to the length of the count before appending, so the new record's index
    // equals the old count. The lower bound of 0 keeps a negative count from turning into a huge
    // size.
    g_pProject->monsterTypes.resize(static_cast<size_t>(std::max(g_pProject->monsterTypeCount, 0)));
    g_pProject->monsterTypes.push_back(std::move(record));
    g_pProject->monsterTypeCount = static_cast<int32_t>(g_pProject->monsterTypes.size());
  }
  // State 1 is what builds the actors. They start out in use but not active, at X 100.
  State(1);
  ASSERT_NE(quiz_->host, nullptr);
  EXPECT_EQ(quiz_->host->object.typeId, 1005002);
  EXPECT_EQ(quiz_->host->object.inUse, 1);
  EXPECT_EQ(quiz_->host->object.active, 0);
  EXPECT_EQ(quiz_->host->object.IsVisible(), 1);
  EXPECT_EQ(quiz_->host->object.GetX(), 100.0);
  EXPECT_EQ(quiz_->host->sprite, nullptr)
      << "a file that fails to load leaves the actor without it";
  ASSERT_NE(quiz_->figures[0], nullptr);
  EXPECT_EQ(quiz_->figures[1], nullptr);
  ASSERT_NE(quiz_->figures[2], nullptr);
  // With a figure missing none is placed for a question.
  Question("Q", 1);
  // Figure 0 exists, yet it stays inactive at its first Y of 100 because figure 1 is missing.
  EXPECT_EQ(quiz_->figures[0]->object.active, 0);
  EXPECT_EQ(quiz_->figures[0]->object.GetY(), 100.0);
}

TEST_F(OxQuizEventTest, AQuestionDropsTheThreeFiguresAndTheEndHidesThem) {
  // The figures are made directly, so the test needs no monster types and all three are present.
  for (auto& figure : quiz_->figures) figure = std::make_unique<OxQuizActor>();
  Question("Q", 1);
  const double top = GetScreenHeight() / 2 - 210;
  const std::array<double, 3> xs = {487, 517, 547};
  const std::array<float, 3> speeds = {5.0f, 4.0f, 3.0f};
  // A new question places them above the screen at -450 and gives each its own speed towards the
  // same height, straight below its X.
  for (size_t i = 0; i < 3; ++i) {
    const jObject& o = quiz_->figures[i]->object;
    EXPECT_EQ(o.active, 1) << i;
    EXPECT_EQ(o.GetX(), xs[i]) << i;
    EXPECT_EQ(o.GetY(), -450.0) << i;
    EXPECT_EQ(o.targetX, static_cast<float>(xs[i])) << i;
    EXPECT_EQ(o.targetY, static_cast<float>(top)) << i;
    EXPECT_EQ(o.moveSpeed, speeds[i]) << i;
  }
  // They fall from 12 seconds on (countdown 760).
  for (int i = 0; i < 480; ++i) quiz_->Update();
  // After 480 Updates the countdown is 1240 - 480 = 760 and nothing has moved yet. The next one
  // moves each figure by its speed: -450 + 5 = -445 and -450 + 3 = -447.
  EXPECT_EQ(quiz_->figures[0]->object.GetY(), -450.0);
  quiz_->Update();
  EXPECT_EQ(quiz_->figures[0]->object.GetY(), -445.0);
  EXPECT_EQ(quiz_->figures[2]->object.GetY(), -447.0);
  // They land where they were sent and then stand.
  for (int i = 0; i < 400; ++i) quiz_->Update();
  // The slowest figure could cover 3 * 400 = 1200 in that time. Equality with top shows that the
  // last step is cut to the target, even where the distance is no multiple of the speed.
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(quiz_->figures[i]->object.GetY(), top) << i;
  // Jumps to the end of the question; the next Update starts the result phase and deactivates the
  // figures.
  quiz_->countdown = 0;
  quiz_->Update();
  for (const auto& figure : quiz_->figures) EXPECT_EQ(figure->object.active, 0);
}

TEST_F(OxQuizEventTest, TheHostsAnnouncementSendsItAcrossTheScreen) {
  // With a host present, the same result value 2 also moves it, in addition to the banner that
  // appears either way.
  quiz_->host = std::make_unique<OxQuizActor>();
  Result(2, 3, 0);
  const jObject& o = quiz_->host->object;
  const int32_t h = GetScreenHeight();
  // The host starts 100 left of the screen's edge and is sent to the right at speed 9.
  EXPECT_EQ(o.active, 1);
  EXPECT_EQ(o.GetX(), -100.0);
  EXPECT_EQ(o.GetY(), static_cast<double>(h / 2 - 184));
  EXPECT_EQ(o.targetX, static_cast<float>(h + 640));
  EXPECT_EQ(o.moveSpeed, 9.0f);
  EXPECT_EQ(quiz_->bannerKind, 3);
}

// The banner's colour is worked out each time the banner is drawn, so it shows which states
// draw it.
TEST_F(OxQuizEventTest, TheResultPhaseDrawsOnlyWhileItsFramesRemain) {
  quiz_->SetState(5);
  quiz_->bannerKind = 4;
  quiz_->bannerColourKind = 1;
  quiz_->bannerAlpha = 0x32;
  // Zero serves as a marker: a draw of the banner replaces it, so a colour still at 0 means that
  // nothing was drawn.
  quiz_->bannerColour = 0;
  quiz_->resultFrames = 0;
  quiz_->Draw();
  EXPECT_EQ(quiz_->bannerColour, 0u);
  // One frame remains, but off the map this is not enough. Both conditions have to hold before the
  // colour appears.
  quiz_->resultFrames = 1;
  OnQuizMap(false);
  quiz_->Draw();
  EXPECT_EQ(quiz_->bannerColour, 0u);
  OnQuizMap(true);
  quiz_->Draw();
  // The alpha 0x32 forms the top byte and colour kind 1 supplies FFFF00.
  EXPECT_EQ(quiz_->bannerColour, 0x32FFFF00u);
  for (const auto& [kind, colour] :
       {std::pair{0, 0x32808080u}, {2, 0x328080FFu}, {3, 0x3232FF32u}, {9, 0x3232FF32u}}) {
    quiz_->bannerColourKind = kind;
    // Called directly, so neither the state nor the map matters here. Kind 9 gets the same colour
    // as kind 3.
    quiz_->DrawBanner();
    EXPECT_EQ(quiz_->bannerColour, colour) << kind;
  }
  // States 0, 1, 3, 7 and 10 draw nothing.
  for (int32_t s : {0, 1, 3, 7, 10}) {
    quiz_->SetState(s);
    quiz_->bannerColourKind = 1;
    // The marker is set again for each state, since the loop above left a colour behind.
    quiz_->bannerColour = 0;
    quiz_->Draw();
    EXPECT_EQ(quiz_->bannerColour, 0u) << s;
  }
}

TEST_F(OxQuizEventTest, TheWindowsAreLaidOutAndRecentredAfterAResolutionChange) {
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutOxQuiz1], &quiz_->gmWindow);
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutOxQuiz2], &quiz_->questionWindow);
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutOxQuiz3], &quiz_->winnerWindow);
  EXPECT_EQ(quiz_->gmWindow.captionHeight, 20);
  EXPECT_EQ(quiz_->questionWindow.captionHeight, 0);
  const std::array<std::tuple<uint32_t, int32_t, int32_t>, 3> statics = {
      {{kOxQuizQuestionText, 30, 77},
       {kOxQuizQuestionNumber, 71, 56},
       {kOxQuizSecondsLeft, 317, 169}}};
  // The question's three texts are in place from the start but stay hidden until a question
  // arrives.
  for (const auto& [id, x, y] : statics) {
    CGUIStatic* control = quiz_->questionWindow.GetStatic(id);
    ASSERT_NE(control, nullptr) << id;
    EXPECT_EQ(control->x, x);
    EXPECT_EQ(control->y, y);
    EXPECT_EQ(control->visible, 0);
  }
  // The five lines stand 16 apart at 50, 66, 82, 98 and 114. Before any winner list has come only
  // the last is visible.
  for (uint32_t i = 0; i < 5; ++i) {
    CGUIStatic* line = quiz_->winnerWindow.GetStatic(kOxQuizWinnerFirst + i);
    ASSERT_NE(line, nullptr) << i;
    EXPECT_EQ(line->y, static_cast<int32_t>(50 + 16 * i));
    EXPECT_EQ(line->visible, i == 4 ? 1 : 0);
  }
  // The slots point to windows inside the quiz object, so the release has to clear them or a later
  // relayout would follow dangling pointers.
  ReleaseOxQuizEvent();
  quiz_ = nullptr;
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutOxQuiz1], nullptr);
  EXPECT_EQ(RelayoutDialogSlots[kRelayoutOxQuiz3], nullptr);
}

TEST_F(OxQuizEventTest, ThePortsAnswerFromTheQuizObject) {
  // Connects the ports; from here the message takes the general feature entry, which has to pass
  // id 493 on to the quiz object.
  InstallFeatures();
  auto m = Message<16>(493);
  m[12] = 5;
  GetEventFeaturesPort().OnFeatureMessage(493, m.data(), m.size());
  EXPECT_EQ(quiz_->GetState(), 5);
  EXPECT_EQ(GetOxQuizPort().OxQuizState(), 5);
  EXPECT_TRUE(GetEventMapPort().IsOxQuizMap());
  OxQuizPort& port = GetOxQuizPort();
  EXPECT_FALSE(port.OxQuizJoined());
  port.JoinOxQuiz();
  EXPECT_TRUE(port.OxQuizJoined());
  // Set so that leaving has a lock to clear; it also ends the membership and returns the state to
  // 0.
  quiz_->OxQuizLock = 1;
  port.LeaveOxQuiz();
  EXPECT_FALSE(port.OxQuizJoined());
  EXPECT_EQ(quiz_->GetState(), 0);
  EXPECT_EQ(quiz_->OxQuizLock, 0);
  // Having left does not keep a question from showing, as the player is still on the quiz map.
  Question("Q", 12);
  EXPECT_TRUE(port.OxQuizShown());
  EXPECT_EQ(port.OxQuizQuestionNumber(), 12);
  EXPECT_EQ(port.OxQuizTimeLeft(), 1240);

  // Without a quiz object the ports must still answer: the message is dropped, the state reads 0
  // and nothing is shown. The port reference stays valid, since it does not belong to the quiz
  // object.
  ReleaseOxQuizEvent();
  quiz_ = nullptr;
  GetEventFeaturesPort().OnFeatureMessage(493, m.data(), m.size());
  EXPECT_EQ(GetOxQuizPort().OxQuizState(), 0);
  EXPECT_FALSE(port.OxQuizShown());
}

// Esc may ask to leave a joined player outside the question and the result phase, a player
// without hit points at any time but those and the winner list, and never off the quiz map.
TEST_F(OxQuizEventTest, TheLeaveQuestionIsAskedOfJoinedPlayersBetweenQuestions) {
  InstallFeatures();
  OxQuizPort& port = GetOxQuizPort();
  State(2);
  // The argument is true for a player with hit points and false for one without; only the former
  // has to have joined.
  EXPECT_FALSE(port.OxQuizLeaveAsked(true)) << "not joined";
  EXPECT_TRUE(port.OxQuizLeaveAsked(false));
  port.JoinOxQuiz();
  EXPECT_TRUE(port.OxQuizLeaveAsked(true));
  Question("Q", 1);
  EXPECT_FALSE(port.OxQuizLeaveAsked(true)) << "the question window is open";
  // One Update more than kQuestionFrames: the last one finds the countdown at 0 and starts the
  // result phase.
  for (int i = 0; i <= OxQuizEvent::kQuestionFrames; ++i) quiz_->Update();
  ASSERT_EQ(quiz_->GetState(), 5);
  EXPECT_FALSE(port.OxQuizLeaveAsked(false)) << "the result phase runs";
  // Runs past the end of the result phase, after which asking is allowed again.
  for (int i = 0; i <= OxQuizEvent::kResultFrames; ++i) quiz_->Update();
  EXPECT_TRUE(port.OxQuizLeaveAsked(true));
  Winners({"Ann"}, 1);
  EXPECT_EQ(quiz_->GetState(), 7);
  // The winner list refuses even a player without hit points; state 10 lifts this.
  EXPECT_FALSE(port.OxQuizLeaveAsked(false)) << "the winners show";
  State(10);
  EXPECT_TRUE(port.OxQuizLeaveAsked(true));
  OnQuizMap(false);
  EXPECT_FALSE(port.OxQuizLeaveAsked(false));
  // Back on the map, so that the last refusal can only come from the missing quiz object.
  OnQuizMap(true);
  ReleaseOxQuizEvent();
  quiz_ = nullptr;
  EXPECT_FALSE(port.OxQuizLeaveAsked(false));
}

}  // namespace
}  // namespace vaelmoor
