#pragma once

#include "stage/quiz_question_port.h"

namespace vaelmoor {

// The stage's developer line opens the key-battle quiz's question entry. Main thread.
class QuizQuestionAdapter final : public QuizQuestionPort {
 public:
  void OpenQuestionWindow() override;
};

}  // namespace vaelmoor
