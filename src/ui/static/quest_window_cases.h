#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The quest window (16000) and the quest journal window (15335): the description with its goal
// lines, the title, the text blocks with the state line and the kind paper, the tab pictures and
// tooltip, and the goal panel, which also shows or hides the window's complete button. Main
// thread.
class QuestWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
