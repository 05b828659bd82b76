#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The event choice window's (24100) captions and descriptions, drawn from the string table in the
// current font by their forms; the event list window's (29297) two captions; the own-text
// captions of the four-choice layout with an item slot; and the own texts of many dialogs'
// statics, wrapped to the control's width. Main thread.
class ChoiceWindowTexts final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
