// The keyboard battle quiz windows' OK buttons, registered beside the quiz: without the quiz
// object they do nothing (its sends are tested through these clicks in kb_quiz_entry_test).
#include "features/quiz/kb_quiz_buttons_case.h"

#include <gtest/gtest.h>

#include "../../ui/ui_case_fixture.h"
#include "features/feature_windows/window_cases_wiring.h"
#include "features/quiz/kb_quiz_event.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {
namespace {

class KbQuizButtonsCaseTest : public test::UiCaseTest {
 protected:
  void SetUp() override {
    ResetKbQuizEvent();
    InstallFeatureWindowCases();
  }
};

TEST_F(KbQuizButtonsCaseTest, BothButtonsDoNothingWithoutTheQuiz) {
  ASSERT_EQ(GetKbQuizEvent(), nullptr);
  ASSERT_NO_FATAL_FAILURE(ConnectField());
  CGUIDialog question;
  question.id = 71115;
  question.AddButton(71116, 0, 0, nullptr, 0, 0, nullptr);
  CGUIDialog answer;
  answer.id = 71118;
  answer.AddButton(71121, 0, 0, nullptr, 0, 0, nullptr);
  Click(question.GetButton(71116));
  Click(answer.GetButton(71121));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
}  // namespace vaelmoor
