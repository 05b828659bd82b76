#pragma once

#include <cstdint>

namespace vaelmoor {

// The keyboard battle quiz (KbQuizEvent) as the folders before it ask: its state as
// EVENT_KEYBOARD_BATTLE_STATE reports it, the question window, which a game master's developer
// line opens, and its answer, which Enter in the answer box sends. Main thread.
// Implemented by: features/
class KbQuizPort {
 public:
  virtual ~KbQuizPort() = default;
  // The quiz object's state (0 without the quiz).
  virtual int32_t KeyboardBattleState() = 0;
  // KbQuizEvent::OpenQuestionWindow: the question entry window opens (without the quiz: nothing).
  virtual void OpenQuestionWindow() = 0;
  // KbQuizEvent::SendAnswer: the answer box's text checked and sent (without the quiz: nothing).
  virtual void SendAnswer() = 0;
};

// No quiz: state 0, nothing opens and nothing is sent.
class NullKbQuizPort final : public KbQuizPort {
 public:
  int32_t KeyboardBattleState() override { return 0; }
  void OpenQuestionWindow() override {}
  void SendAnswer() override {}
};

// Not owned; null restores the null port.
void SetKbQuizPort(KbQuizPort* port);
KbQuizPort& GetKbQuizPort();

}  // namespace vaelmoor
