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
  // Whether Esc may ask the leave question (71146) now: on the quiz map with the quiz object, no
  // confetti running, the state not 7, and not while the player, alive, may not leave yet or has
  // the answer window open. `alive`: the own hit points are above 0.
  virtual bool KbQuizLeaveAsked(bool alive) = 0;
  // Whether the quiz holds the stage's keys now (all but Enter): on the quiz map with the quiz
  // object while its running counter, the confetti frames of the ended answer time, is not 0.
  virtual bool KbQuizHoldsKeys() = 0;
};

// No quiz: state 0, nothing opens, nothing is sent and nothing to leave.
class NullKbQuizPort final : public KbQuizPort {
 public:
  int32_t KeyboardBattleState() override { return 0; }
  void OpenQuestionWindow() override {}
  void SendAnswer() override {}
  bool KbQuizLeaveAsked(bool) override { return false; }
  bool KbQuizHoldsKeys() override { return false; }
};

// Not owned; null restores the null port.
void SetKbQuizPort(KbQuizPort* port);
KbQuizPort& GetKbQuizPort();

}  // namespace vaelmoor
