#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The options dialog's three sound rows: each bar (17031, 17034, 17032) shows its slider's value
// as a percent of its picture, and each figure (17037, 17038, 17039) prints that value; both only
// while the row's check box is ticked. Main thread.
class SoundOptionGauges final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
