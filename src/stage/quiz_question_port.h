#pragma once

namespace vaelmoor {

// The key-battle quiz's question window, which a game master's developer line opens. Main
// thread.
// Implemented by: features/
class QuizQuestionPort {
 public:
  virtual ~QuizQuestionPort() = default;
  // KbQuizEvent::OpenQuestionWindow: the question entry window opens (without the quiz: nothing).
  virtual void OpenQuestionWindow() = 0;
};

// No quiz: nothing opens.
class NullQuizQuestionPort final : public QuizQuestionPort {
 public:
  void OpenQuestionWindow() override {}
};

// Not owned; null restores the null port.
void SetQuizQuestionPort(QuizQuestionPort* port);
QuizQuestionPort& GetQuizQuestionPort();

}  // namespace vaelmoor
