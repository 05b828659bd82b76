#pragma once

namespace vaelmoor {

// The key-battle quiz's question window, which a game master's developer line opens, and its
// answer, which Enter in the answer box sends. Main thread.
// Implemented by: features/
class QuizQuestionPort {
 public:
  virtual ~QuizQuestionPort() = default;
  // KbQuizEvent::OpenQuestionWindow: the question entry window opens (without the quiz: nothing).
  virtual void OpenQuestionWindow() = 0;
  // KbQuizEvent::SendAnswer: the answer box's text checked and sent (without the quiz: nothing).
  virtual void SendAnswer() = 0;
};

// No quiz: nothing opens and nothing is sent.
class NullQuizQuestionPort final : public QuizQuestionPort {
 public:
  void OpenQuestionWindow() override {}
  void SendAnswer() override {}
};

// Not owned; null restores the null port.
void SetQuizQuestionPort(QuizQuestionPort* port);
QuizQuestionPort& GetQuizQuestionPort();

}  // namespace vaelmoor
