#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The auto-hunt assistant's main window (30083) and its settings dialog (30114): the points and
// hour gauges with the low-points warning, the selected row's highlight and the texts the
// assistant writes, faded with their dialog's alpha. Main thread.
class AutoHuntWindowCases final : public StaticDrawCase, public StaticMouseCase {
 public:
  void Draw(CGUIStatic& control) override;
  // The percentage list: a move picks the row under the mouse, a press sends it.
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
