#pragma once

#include <cstdint>
#include <vector>

#include "scripting/ox_quiz_port.h"

namespace vaelmoor::test {

// Answers the state, the joined flag and the question window's values set and counts the joins
// and leaves.
// Installs itself while it lives.
class OxQuizPortFake final : public OxQuizPort {
 public:
  OxQuizPortFake() { SetOxQuizPort(this); }
  ~OxQuizPortFake() override { SetOxQuizPort(nullptr); }
  OxQuizPortFake(const OxQuizPortFake&) = delete;
  OxQuizPortFake& operator=(const OxQuizPortFake&) = delete;

  int32_t OxQuizState() override { return state; }
  void JoinOxQuiz() override { ++joins; }
  bool OxQuizJoined() override { return joined; }
  void LeaveOxQuiz() override { ++leaves; }
  bool OxQuizShown() override { return shown; }
  int32_t OxQuizTimeLeft() override { return timeLeft; }
  int32_t OxQuizQuestionNumber() override { return questionNumber; }
  jSprite* OxQuizDigits() override { return digits; }
  bool OxQuizLeaveAsked(bool alive) override {
    leaveAskedAlive.push_back(alive);
    return leaveAsked;
  }

  int32_t state = 0;
  bool joined = false;
  bool shown = false;
  int32_t timeLeft = 0;
  int32_t questionNumber = 0;
  jSprite* digits = nullptr;
  int leaves = 0;
  int joins = 0;
  bool leaveAsked = false;
  std::vector<bool> leaveAskedAlive;
};

}  // namespace vaelmoor::test
