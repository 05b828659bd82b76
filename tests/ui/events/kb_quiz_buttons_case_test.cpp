// The keyboard battle quiz windows' OK buttons reach the quiz object's sends.
#include "ui/events/kb_quiz_buttons_case.h"

#include <gtest/gtest.h>

#include "support/feature_replies_port_fake.h"
#include "ui_case_fixture.h"

namespace vaelmoor {
namespace {

using KbQuizButtonsCaseTest = test::UiCaseTest;

TEST_F(KbQuizButtonsCaseTest, TheQuestionAndAnswerButtonsSendThroughTheQuiz) {
  test::FeatureRepliesPortFake quiz;
  CGUIDialog question;
  question.id = 71115;
  question.AddButton(71116, 0, 0, nullptr, 0, 0, nullptr);
  CGUIDialog answer;
  answer.id = 71118;
  answer.AddButton(71121, 0, 0, nullptr, 0, 0, nullptr);
  Click(question.GetButton(71116));
  Click(answer.GetButton(71121));
  Click(answer.GetButton(71121));
  EXPECT_EQ(quiz.calls, "QYY");
}

}  // namespace
}  // namespace vaelmoor
