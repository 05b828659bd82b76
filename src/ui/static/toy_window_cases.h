#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

class CGUIStatic;
class jObject_PET;

// The toy state bar (19200) and the toy window (19300): the toy's icon, SP and EXP gauges and
// figures, its name and level and its live picture inside the window's mask. Main thread.
class ToyWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The toy: slot 0 of the scene's second pet pool when it is in use and owned by MyCharacterId.
jObject_PET* OwnToy();

}  // namespace vaelmoor
