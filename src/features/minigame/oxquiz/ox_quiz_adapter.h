#pragma once

#include "ui/ox_quiz_port.h"

namespace vaelmoor {

// The join and leave replies and the question window's statics on the one OxQuizEvent; without
// it nobody has joined and nothing is drawn.
class OxQuizAdapter final : public OxQuizPort {
 public:
  void JoinOxQuiz() override;
  bool OxQuizJoined() override;
  void LeaveOxQuiz() override;
  bool OxQuizShown() override;
  int32_t OxQuizTimeLeft() override;
  int32_t OxQuizQuestionNumber() override;
  jSprite* OxQuizDigits() override;
};

}  // namespace vaelmoor
