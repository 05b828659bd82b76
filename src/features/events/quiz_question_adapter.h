#pragma once

#include "stage/quiz_question_port.h"

namespace vaelmoor {

// The stage's developer line opens the key-battle quiz's question entry; Enter in its answer box
// sends the answer. Main thread.
class QuizQuestionAdapter final : public QuizQuestionPort {
 public:
  void OpenQuestionWindow() override;
  void SendAnswer() override;
};

}  // namespace vaelmoor
