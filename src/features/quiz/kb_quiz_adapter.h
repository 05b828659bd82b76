#pragma once

#include "scripting/kb_quiz_port.h"

namespace vaelmoor {

// The quiz object's state for the scripts and the item rules; the stage's developer line opens
// its question entry and Enter in its answer box sends the answer. Main thread.
class KbQuizAdapter final : public KbQuizPort {
 public:
  int32_t KeyboardBattleState() override;
  void OpenQuestionWindow() override;
  void SendAnswer() override;
  bool KbQuizLeaveAsked(bool alive) override;
  bool KbQuizHoldsKeys() override;
};

}  // namespace vaelmoor
