#pragma once

#include "scripting/ox_quiz_port.h"

namespace vaelmoor {

// The quiz's state, the join and leave replies and the question window's statics on the one
// OxQuizEvent; without it the state is 0, nobody has joined and nothing is drawn.
class OxQuizAdapter final : public OxQuizPort {
 public:
  int32_t OxQuizState() override;
  void JoinOxQuiz() override;
  bool OxQuizJoined() override;
  void LeaveOxQuiz() override;
  bool OxQuizShown() override;
  int32_t OxQuizTimeLeft() override;
  int32_t OxQuizQuestionNumber() override;
  jSprite* OxQuizDigits() override;
  bool OxQuizLeaveAsked(bool alive) override;
};

}  // namespace vaelmoor
