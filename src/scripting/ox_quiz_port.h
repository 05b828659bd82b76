#pragma once

#include <cstdint>

namespace vaelmoor {

class jSprite;

// The OX quiz event object (OxQuizEvent) as the folders before it ask: its state as
// EVENT_OX_STATE and the item rules read it, and as its join and leave replies ask it: the join
// sets its joined value; the leave puts its state to 0, its result to -1 and clears its joined and
// lock values. And what the question window's statics draw: the shown flag, the time left in
// updates, the question number and the digit sprite "OX_NUMBER.spr". Null until the event
// object exists; the replies then do nothing and nothing is drawn. Main thread.
// Implemented by: features/
class OxQuizPort {
 public:
  virtual ~OxQuizPort() = default;
  // The quiz object's state (0 without the quiz).
  virtual int32_t OxQuizState() = 0;
  virtual void JoinOxQuiz() = 0;
  virtual bool OxQuizJoined() = 0;
  virtual void LeaveOxQuiz() = 0;
  virtual bool OxQuizShown() = 0;
  virtual int32_t OxQuizTimeLeft() = 0;
  virtual int32_t OxQuizQuestionNumber() = 0;
  virtual jSprite* OxQuizDigits() = 0;
  // Whether Esc may ask the leave question (70465) now: on the quiz map with the quiz object, no
  // result phase running, the state not 7, and not while the player, alive, has not joined or
  // has the question window open. `alive`: the own hit points are above 0.
  virtual bool OxQuizLeaveAsked(bool alive) = 0;
};

// No quiz object yet: nobody has joined, and nothing to leave.
class NullOxQuizPort final : public OxQuizPort {
 public:
  int32_t OxQuizState() override { return 0; }
  void JoinOxQuiz() override {}
  bool OxQuizJoined() override { return false; }
  void LeaveOxQuiz() override {}
  bool OxQuizShown() override { return false; }
  int32_t OxQuizTimeLeft() override { return 0; }
  int32_t OxQuizQuestionNumber() override { return 0; }
  jSprite* OxQuizDigits() override { return nullptr; }
  bool OxQuizLeaveAsked(bool) override { return false; }
};

// Not owned; null restores the null port.
void SetOxQuizPort(OxQuizPort* port);
OxQuizPort& GetOxQuizPort();

}  // namespace vaelmoor
