#pragma once

#include "ui/ox_quiz_port.h"

namespace vaelmoor::test {

// Answers the joined flag set and counts the leaves. Installs itself while it lives.
class OxQuizPortFake final : public OxQuizPort {
 public:
  OxQuizPortFake() { SetOxQuizPort(this); }
  ~OxQuizPortFake() override { SetOxQuizPort(nullptr); }
  OxQuizPortFake(const OxQuizPortFake&) = delete;
  OxQuizPortFake& operator=(const OxQuizPortFake&) = delete;

  bool OxQuizJoined() override { return joined; }
  void LeaveOxQuiz() override { ++leaves; }

  bool joined = false;
  int leaves = 0;
};

}  // namespace vaelmoor::test
