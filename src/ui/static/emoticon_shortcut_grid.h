#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The emoticon list's (14500) grid of 7 x 2 statics over the visible rows of list 14701: while
// edit mode is on, a press stores the edit box's text into the cell being edited and moves the
// box onto the pressed cell, taking that cell's text with it. A text an emoticon word, a stored
// shortcut or a cell already uses is refused (notice 1160116). Main thread.
class EmoticonShortcutGrid final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
