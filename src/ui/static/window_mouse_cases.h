#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The mouse cases of single window controls: the soul window's controls handed to its own mouse
// handling, the pet and toy state bars' click events and the pet and toy windows' item use
// confirmation (the trade's money entry is ui/trade/'s). Main thread.
class WindowMouseCases final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
