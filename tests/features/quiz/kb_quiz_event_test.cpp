#include "features/quiz/kb_quiz_event.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "../features_test_fixture.h"
#include "features/events/scene_event_state_adapter.h"
#include "features/feature_windows/event_windows_adapter.h"
#include "features/minigame/stage_frame_feature_adapter.h"
#include "features/quiz/kb_quiz_adapter.h"
#include "field/event_window_messages.h"
#include "field/event_windows_port.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "stage/stage_state.h"
#include "support/notice_lines_record.h"
#include "ui/static/event_window_figures.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

class KbQuizEventTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    SetTestClock(50000, LocalTime{});
    CreateKbQuizEvent();
    SetEventWindowsPort(&windows_);
    OnQuizMap();
  }
  void TearDown() override {
    SetEventWindowsPort(nullptr);
    ResetKbQuizEvent();
    ClearTestClock();
    FeaturesTest::TearDown();
  }
  static KbQuizEvent& Q() { return *GetKbQuizEvent(); }
  static void OnQuizMap() {
    GetStageState().CurrentTheme = 100;
    GetStageState().CurrentStage = 43;
  }
  // As the field link hands the message on, in its full size.
  template <size_t N>
  static void Deliver(uint16_t id, std::array<uint8_t, N> m) {
    WriteFieldMsgHeader(m.data(), id, static_cast<uint16_t>(N), 0);
    OnEventWindowHandOff(id, m.data(), m.size());
  }
  static void Phase(uint32_t p) {
    std::array<uint8_t, 16> m{};
    PutLe32(m.data() + 12, p);
    Deliver(826, m);
  }
  static void Question(uint32_t number) {
    std::array<uint8_t, 272> m{};
    PutLe32(m.data() + 12, number);
    Deliver(828, m);
  }
  static void RoundRanking() { Deliver(830, std::array<uint8_t, 132>{}); }
  static void FinalRanking() { Deliver(831, std::array<uint8_t, 232>{}); }
  EventWindowsAdapter windows_;
  StageFrameFeatureAdapter frames_;
  test::StringTableFixture texts_{{1032250, 1032251}};
};

// The phases and their states: 3 gives 6, 7 to 9 and 11 change nothing; 1 and 10 notice in
// green; 0 closes the question and answer windows and keeps the state.
TEST_F(KbQuizEventTest, PhasesSetTheirStates) {
  struct Case {
    uint32_t phase;
    int32_t state;
  };
  const Case cases[] = {{1, 1}, {2, 2}, {3, 6}, {4, 4},  {5, 5},   {6, 6},
                        {7, 6}, {8, 6}, {9, 6}, {11, 6}, {10, 10}, {0, 10}};
  Q().roundRankDialog.visible = 1;
  Q().finalRankDialog.visible = 1;
  for (const Case& c : cases) {
    if (c.phase == 0) {
      Q().questionDialog.visible = 1;
      Q().answerDialog.visible = 1;
    }
    Phase(c.phase);
    EXPECT_EQ(Q().GetState(), c.state) << c.phase;
  }
  EXPECT_EQ(Q().roundRankDialog.visible, 0);
  EXPECT_EQ(Q().finalRankDialog.visible, 0);
  EXPECT_EQ(Q().questionDialog.visible, 0);
  EXPECT_EQ(Q().answerDialog.visible, 0);
  const auto notices = test::NoticeRecords();
  ASSERT_EQ(notices.size(), 2u);
  EXPECT_EQ(notices[0].text, StringText(1032250));
  EXPECT_EQ(notices[1].text, StringText(1032251));
  EXPECT_EQ(notices[1].g, 200);
  EXPECT_EQ(notices[1].life, 1600);
}

// A question restarts the 60-second countdown; at 0 the answer time ends with 240 frames of
// confetti, and only after them may the player leave.
TEST_F(KbQuizEventTest, TheAnswerCountdownEndsInConfettiThenAllowsLeaving) {
  Q().answerTicks = 100;
  Q().mayLeave = 1;
  Question(3);
  EXPECT_EQ(Q().answerTicks, 2400);
  EXPECT_EQ(Q().GetState(), 4);
  EXPECT_EQ(Q().questionNumber, 3);
  EXPECT_EQ(Q().mayLeave, 0);
  EXPECT_TRUE(Q().IsAnswerDialogShown());
  frames_.UpdateKbQuiz();
  EXPECT_EQ(Q().CountdownSeconds(), 59);
  EXPECT_EQ(Q().CountdownFrames(), 39);
  for (int i = 0; i < 2359; ++i) frames_.UpdateKbQuiz();
  EXPECT_EQ(Q().answerTicks, 40);
  EXPECT_EQ(Q().CountdownSeconds(), 1);
  EXPECT_EQ(Q().CountdownFrames(), 0);
  for (int i = 0; i < 40; ++i) frames_.UpdateKbQuiz();
  EXPECT_EQ(Q().GetState(), 5);
  EXPECT_EQ(Q().confettiTicks, 240);
  EXPECT_FALSE(Q().IsAnswerDialogShown());
  for (int i = 0; i < 239; ++i) frames_.UpdateKbQuiz();
  EXPECT_EQ(Q().confettiTicks, 1);
  EXPECT_EQ(Q().mayLeave, 0);
  frames_.UpdateKbQuiz();
  EXPECT_EQ(Q().confettiTicks, 0);
  EXPECT_EQ(Q().mayLeave, 1);
  // Off the quiz map nothing counts.
  Question(4);
  GetStageState().CurrentStage = 42;
  frames_.UpdateKbQuiz();
  EXPECT_EQ(Q().answerTicks, 2400);
}

// The answer window's digit statics draw the question number and the countdown while it shows.
TEST_F(KbQuizEventTest, TheAnswerWindowsDigitsFollowTheQuestionAndTheCountdown) {
  const EventWindowFigures& figures = GetStaticContentState().events;
  Question(12);
  EXPECT_EQ(figures.KbQuizRunning, 1);
  EXPECT_EQ(figures.KbQuizTimerB, 12);
  EXPECT_EQ(figures.KbQuizTimerA, 2400);
  frames_.UpdateKbQuiz();
  EXPECT_EQ(figures.KbQuizTimerA, 2399);
  for (int i = 0; i < 2399; ++i) frames_.UpdateKbQuiz();
  EXPECT_EQ(figures.KbQuizRunning, 0) << "the answer time is over";
  Question(13);
  ASSERT_EQ(figures.KbQuizRunning, 1);
  ResetKbQuizEvent();
  EXPECT_EQ(figures.KbQuizRunning, 0) << "the figures leave with the quiz";
  EXPECT_EQ(figures.KbQuizDigits, nullptr);
  CreateKbQuizEvent();
}

// The client that set a question counts down too, but never opens the answer window.
TEST_F(KbQuizEventTest, TheQuestionerCountsDownWithoutTheAnswerWindow) {
  Q().isQuestioner = 1;
  Question(7);
  EXPECT_EQ(Q().GetState(), 4);
  EXPECT_EQ(Q().answerTicks, 2400);
  EXPECT_FALSE(Q().IsAnswerDialogShown());
}

// A ranking allows leaving; the round ranking closes itself after more than 10000 ms, except on
// theme 100 stage 40; the final ranking stays.
TEST_F(KbQuizEventTest, TheRoundRankingClosesItselfAfterTenSeconds) {
  Question(1);
  RoundRanking();
  EXPECT_EQ(Q().GetState(), 7);
  EXPECT_EQ(Q().mayLeave, 1);
  EXPECT_FALSE(Q().IsAnswerDialogShown());
  EXPECT_EQ(Q().roundRankDialog.visible, 1);
  AdvanceTestClock(10000);
  frames_.UpdateKbQuizState();
  EXPECT_EQ(Q().roundRankDialog.visible, 1);
  GetStageState().CurrentStage = 40;
  AdvanceTestClock(5000);
  frames_.UpdateKbQuizState();
  EXPECT_EQ(Q().roundRankDialog.visible, 1);
  OnQuizMap();
  frames_.UpdateKbQuizState();
  EXPECT_EQ(Q().roundRankDialog.visible, 0);
  EXPECT_EQ(Q().GetState(), 10);

  FinalRanking();
  EXPECT_EQ(Q().GetState(), 7);
  AdvanceTestClock(60000);
  frames_.UpdateKbQuizState();
  EXPECT_EQ(Q().finalRankDialog.visible, 1);
  EXPECT_EQ(Q().GetState(), 7);
}

// Esc may ask to leave once the player may leave and the answer window is closed, a player
// without hit points at any time but the confetti and the ranking, and never off the quiz map.
TEST_F(KbQuizEventTest, TheLeaveQuestionWaitsForThePermissionOffTheRankingAndTheConfetti) {
  KbQuizAdapter quiz;
  Phase(4);
  EXPECT_FALSE(quiz.KbQuizLeaveAsked(true)) << "not yet allowed to leave";
  EXPECT_TRUE(quiz.KbQuizLeaveAsked(false));
  Question(1);
  EXPECT_FALSE(quiz.KbQuizLeaveAsked(true)) << "the answer window is open";
  for (int i = 0; i < KbQuizEvent::kAnswerTicks; ++i) frames_.UpdateKbQuiz();
  EXPECT_FALSE(quiz.KbQuizLeaveAsked(false)) << "the confetti runs";
  for (int i = 0; i < KbQuizEvent::kConfettiTicks; ++i) frames_.UpdateKbQuiz();
  EXPECT_EQ(Q().mayLeave, 1);
  EXPECT_TRUE(quiz.KbQuizLeaveAsked(true));
  RoundRanking();
  EXPECT_EQ(Q().GetState(), 7);
  EXPECT_FALSE(quiz.KbQuizLeaveAsked(true)) << "the ranking shows";
  Q().SetState(10);
  EXPECT_TRUE(quiz.KbQuizLeaveAsked(true));
  GetStageState().CurrentStage = 42;
  EXPECT_FALSE(quiz.KbQuizLeaveAsked(true));
  OnQuizMap();
  ResetKbQuizEvent();
  EXPECT_FALSE(quiz.KbQuizLeaveAsked(false));
}

// The quiz holds the stage's keys on its map while its running counter, the confetti of an
// ended answer time, runs; not while answering, not off the map and not once it has ended.
TEST_F(KbQuizEventTest, TheConfettiHoldsTheKeysOnTheQuizMap) {
  KbQuizAdapter quiz;
  Phase(4);
  Question(1);
  EXPECT_FALSE(quiz.KbQuizHoldsKeys()) << "answering";
  for (int i = 0; i < KbQuizEvent::kAnswerTicks; ++i) frames_.UpdateKbQuiz();
  EXPECT_TRUE(quiz.KbQuizHoldsKeys()) << "the confetti runs";
  GetStageState().CurrentStage = 42;
  EXPECT_FALSE(quiz.KbQuizHoldsKeys()) << "off the quiz map";
  OnQuizMap();
  for (int i = 0; i < KbQuizEvent::kConfettiTicks; ++i) frames_.UpdateKbQuiz();
  EXPECT_FALSE(quiz.KbQuizHoldsKeys()) << "the confetti ended";
  ResetKbQuizEvent();
  EXPECT_FALSE(quiz.KbQuizHoldsKeys()) << "no quiz";
}

// The script's state, the object's existence for the dispatcher, and short copies refused.
TEST_F(KbQuizEventTest, TheStateReachesScriptsAndShortCopiesAreRefused) {
  KbQuizAdapter scripts;
  Phase(2);
  EXPECT_EQ(scripts.KeyboardBattleState(), 2);
  EXPECT_TRUE(windows_.EventObjectExists(EventObject::kKbQuiz));
  std::array<uint8_t, 272> m{};
  PutLe32(m.data() + 12, 4);
  Q().OnPhase(m.data(), 15);
  Q().OnQuestion(m.data(), 271);
  Q().OnRoundRanking(m.data(), 131);
  Q().OnFinalRanking(m.data(), 231);
  EXPECT_EQ(Q().GetState(), 2);
  // Skill use asks for the quiz map only while the quiz exists.
  SceneEventStateAdapter places;
  EXPECT_TRUE(places.KbQuizMap());
  GetStageState().CurrentStage = 40;
  EXPECT_FALSE(places.KbQuizMap());
  OnQuizMap();
  ResetKbQuizEvent();
  EXPECT_FALSE(places.KbQuizMap());
  EXPECT_EQ(scripts.KeyboardBattleState(), 0);
  EXPECT_FALSE(windows_.EventObjectExists(EventObject::kKbQuiz));
}

}  // namespace
}  // namespace vaelmoor
