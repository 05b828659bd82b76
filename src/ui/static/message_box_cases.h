#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The jewel exchange dialog's (35200) three statics: each the same fixed text of the string
// table, two pixels below its place, in the current font. (The message boxes' own texts are the
// toolkit's.) Main thread.
class MessageBoxCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
