// The keyboard battle quiz's windows filled by the question and the rankings.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "../../support/sized_sprite.h"
#include "../features_test_fixture.h"
#include "core/screen_size.h"
#include "features/features_wiring.h"
#include "features/quiz/kb_quiz_event.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"

namespace vaelmoor {
namespace {

// Feeds hand-built message bytes to the quiz event and checks what its windows then show, where
// they stand in the GUI manager's list and the relayout slots, and what the countdown panel draws.
// SetUp installs the features first, then creates the event and builds its dialogs, so each test
// starts with its windows ready behind quiz_. The event is shared state outside the fixture:
// TearDown resets it before the base fixture goes down, and the tests that reset it themselves
// clear quiz_ and create a new one before they end.
class KbQuizWindowsTest : public test::FeaturesTest {
 protected:
  void SetUp() override {
    FeaturesTest::SetUp();
    InstallFeatures();
    quiz_ = &CreateKbQuizEvent();
    quiz_->BuildDialogs();
  }
  void TearDown() override {
    ResetKbQuizEvent();
    FeaturesTest::TearDown();
  }
  static std::u16string Text(const CGUIDialog& d, uint32_t id) {
    const CGUIStatic* s = d.GetStatic(id);
    return s != nullptr ? std::u16string(s->text) : u"<none>";
  }
  KbQuizEvent* quiz_ = nullptr;
};

TEST_F(KbQuizWindowsTest, RoundRankingShowsTheFiveLinesAndOneCloseButton) {
  // The size is 12 header bytes, five names of 20 bytes up to 112, and five 4-byte points up to
  // 132.
  std::array<uint8_t, 132> m{};
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (size_t i = 0; i < 5; ++i) {
    std::memcpy(m.data() + 12 + 20 * i, names[i], 1);
    // The points fall from 50 to 10 in steps of ten, so each line has its own number and a swapped
    // row would show.
    PutLe32(m.data() + 112 + 4 * i, static_cast<uint32_t>(50 - 10 * i));
  }
  quiz_->OnRoundRanking(m.data(), m.size());
  const CGUIDialog& round = quiz_->roundRankDialog;
  EXPECT_EQ(Text(round, 71126), u"1st [A]        50 P");
  EXPECT_EQ(Text(round, 71128), u"3st [C]        30 P");
  EXPECT_EQ(Text(round, 71130), u"5st [E]        10 P");
  EXPECT_EQ(round.GetStatic(71130)->visible, 1);
  EXPECT_EQ(round.visible, 1);
  EXPECT_EQ(quiz_->GetState(), 7);
  EXPECT_EQ(quiz_->mayLeave, 1);
  ASSERT_NE(round.GetControlById(71131), nullptr);
  // Counted after the first ranking has added its lines and button; the same message again must
  // reuse them, or every round would pile more controls onto the window.
  const int32_t controls = round.controls.GetSize();
  quiz_->OnRoundRanking(m.data(), m.size());
  EXPECT_EQ(round.controls.GetSize(), controls);
}

TEST_F(KbQuizWindowsTest, FinalRankingAddsTheFurtherNamesWithinTheirFields) {
  // The first 132 bytes are laid out as in the round ranking; five further names of 20 bytes each
  // bring the size to 232.
  std::array<uint8_t, 232> m{};
  std::memcpy(m.data() + 12, "Top", 3);
  PutLe32(m.data() + 112, 99);
  std::memset(m.data() + 132, 'n', 20);  // no zero: the name stops at its field
  std::memcpy(m.data() + 152, "Six", 3);
  quiz_->OnFinalRanking(m.data(), m.size());
  const CGUIDialog& final = quiz_->finalRankDialog;
  EXPECT_EQ(Text(final, 71133), u"1st [Top]        99 P");
  EXPECT_EQ(Text(final, 71138), u"[" + std::u16string(20, u'n') + u"]");
  EXPECT_EQ(Text(final, 71139), u"[Six]");
  EXPECT_NE(final.GetControlById(71143), nullptr);
}

TEST_F(KbQuizWindowsTest, QuestionFillsTheAnswerWindowOnceAndNotTheQuestionersOwn) {
  // The question's number sits at 12 and its text starts at 16.
  std::array<uint8_t, 272> m{};
  PutLe32(m.data() + 12, 3);
  std::memcpy(m.data() + 16, "Type this", 9);
  quiz_->OnQuestion(m.data(), m.size());
  const CGUIDialog& answer = quiz_->answerDialog;
  EXPECT_EQ(Text(answer, 71124), u"Type this");
  EXPECT_EQ(answer.GetStatic(71123)->visible, 1);
  EXPECT_EQ(quiz_->questionNumber, 3);
  ASSERT_NE(answer.GetControlById(71121), nullptr);
  const int32_t controls = answer.controls.GetSize();
  quiz_->OnQuestion(m.data(), m.size());
  EXPECT_EQ(answer.controls.GetSize(), controls);

  // Hidden by hand so that the check below can tell whether the next question opens it again. For
  // the questioner the state still moves to 4, but the window stays shut and keeps the old text.
  quiz_->answerDialog.visible = 0;
  quiz_->isQuestioner = 1;
  std::memcpy(m.data() + 16, "Other", 6);
  quiz_->OnQuestion(m.data(), m.size());
  EXPECT_EQ(quiz_->GetState(), 4);
  EXPECT_EQ(answer.visible, 0);
  EXPECT_EQ(Text(answer, 71124), u"Type this");
}

TEST_F(KbQuizWindowsTest, WindowsLeaveTheManagersListWithTheEvent) {
  EXPECT_GE(GUIManager.dialogList.IndexOf(&quiz_->finalRankDialog), 0);
  // Taken before the reset and used afterwards only as a value to look up; nothing is read through
  // it once the event is gone.
  const CGUIDialog* final = &quiz_->finalRankDialog;
  ResetKbQuizEvent();
  quiz_ = nullptr;
  EXPECT_LT(GUIManager.dialogList.IndexOf(const_cast<CGUIDialog*>(final)), 0);
  quiz_ = &CreateKbQuizEvent();
}

TEST_F(KbQuizWindowsTest, AChangeOfResolutionCentresTheFourWindowsUntilTheEventGoes) {
  CGUIDialog* const windows[] = {&quiz_->questionDialog, &quiz_->answerDialog,
                                 &quiz_->roundRankDialog, &quiz_->finalRankDialog};
  // A place outside the screen marks a window that the relayout did not reach.
  for (CGUIDialog* d : windows) d->x = d->y = -7;
  // The index is shared by the whole program, so it goes back to 0 as soon as the relayout has
  // written the positions; the checks read only the dialogs.
  ResolutionIndex = 2;  // 1366 x 768
  RelayoutDialogs();
  ResolutionIndex = 0;
  for (CGUIDialog* d : windows) {
    EXPECT_EQ(d->x, 1366 / 2 - d->width / 2) << d->id;
    EXPECT_EQ(d->y, 768 / 2 - d->height / 2) << d->id;
  }
  ResetKbQuizEvent();
  quiz_ = nullptr;
  // The slots hold plain pointers to the dialogs. One left behind would make the next change of
  // resolution write into a window that no longer belongs to a live event.
  for (RelayoutSlot slot : {kRelayoutKbQuiz1, kRelayoutKbQuiz2, kRelayoutKbQuiz3, kRelayoutKbQuiz4})
    EXPECT_EQ(RelayoutDialogSlots[slot], nullptr);
  quiz_ = &CreateKbQuizEvent();
}

TEST_F(KbQuizWindowsTest, CountdownPanelShowsSecondsAndFramesOnTheQuizMap) {
  // Only the digit sprite is given this list, so the panel's own picture does not appear among the
  // calls.
  std::vector<test::ImageDrawCall> calls;
  quiz_->sprites[KbQuizEvent::kTimePanel] = test::FramesOfSize({{200, 30}});
  quiz_->sprites[KbQuizEvent::kTimeDigits] =
      test::FramesOfSize(std::vector<std::pair<int, int>>(10, {8, 8}), &calls);
  quiz_->SetState(4);
  // At 40 frames a second, 1257 is 31 * 40 + 17.
  quiz_->answerTicks = 1257;  // 31 s and 17 frames
  GetStageState().CurrentTheme = 100;
  GetStageState().CurrentStage = 43;
  quiz_->Draw();
  const jSprite& digits = *quiz_->sprites[KbQuizEvent::kTimeDigits];
  std::vector<std::pair<int, int>> drawn;
  // Each call becomes its digit and its distance from the panel's left edge, which lies 200 pixels
  // in from the right of the screen. That keeps the expected numbers free of the screen's width: 3
  // and 1 at 85 and 97, then 1 and 7 at 152 and 164.
  for (const test::ImageDrawCall& call : calls)
    drawn.push_back({test::FrameOfCall(digits, call), call.x - (GetScreenWidth() - 200)});
  const std::vector<std::pair<int, int>> expected = {{3, 85}, {1, 97}, {1, 152}, {7, 164}};
  EXPECT_EQ(drawn, expected);
  // Off the quiz map nothing.
  calls.clear();
  // The state, the ticks and the stage number stay as they were, so the theme alone stops the
  // drawing.
  GetStageState().CurrentTheme = 1;
  quiz_->Draw();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace vaelmoor
