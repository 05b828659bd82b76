#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The minimap's map name line 28004: the current map's name and, beside it, its kind's label in
// the kind's colour, the pair centred on the control and moved left by a name wider than 110
// pixels. Nothing before a map is loaded. Main thread.
class MinimapNameLineCase final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
