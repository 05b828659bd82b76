#pragma once

namespace vaelmoor {

// The OX quiz event object (OxQuizEvent) as its leave reply asks it: whether the player has
// joined, and the leave, which puts its state to 0, its result to -1 and clears its joined and
// lock values. Null until the event object exists; the reply then does nothing. Main thread.
// Implemented by: none yet (subsystem 29, features/)
class OxQuizPort {
 public:
  virtual ~OxQuizPort() = default;
  virtual bool OxQuizJoined() = 0;
  virtual void LeaveOxQuiz() = 0;
};

// No quiz object yet: nobody has joined.
class NullOxQuizPort final : public OxQuizPort {
 public:
  bool OxQuizJoined() override { return false; }
  void LeaveOxQuiz() override {}
};

// Not owned; null restores the null port.
void SetOxQuizPort(OxQuizPort* port);
OxQuizPort& GetOxQuizPort();

}  // namespace vaelmoor
