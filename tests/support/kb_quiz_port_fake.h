#pragma once

#include <cstdint>
#include <vector>

#include "scripting/kb_quiz_port.h"

namespace vaelmoor::test {

// Answers the state set and counts the question windows opened and the answers sent. Installs
// itself while it lives.
class KbQuizPortFake final : public KbQuizPort {
 public:
  KbQuizPortFake() { SetKbQuizPort(this); }
  ~KbQuizPortFake() override { SetKbQuizPort(nullptr); }
  KbQuizPortFake(const KbQuizPortFake&) = delete;
  KbQuizPortFake& operator=(const KbQuizPortFake&) = delete;

  int32_t KeyboardBattleState() override { return state; }
  void OpenQuestionWindow() override { ++opened; }
  void SendAnswer() override { ++answers; }
  bool KbQuizLeaveAsked(bool alive) override {
    leaveAskedAlive.push_back(alive);
    return leaveAsked;
  }
  bool KbQuizHoldsKeys() override { return holdsKeys; }

  int32_t state = 0;
  int opened = 0;
  int answers = 0;
  bool leaveAsked = false;
  bool holdsKeys = false;
  std::vector<bool> leaveAskedAlive;
};

}  // namespace vaelmoor::test
