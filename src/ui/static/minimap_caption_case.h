#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The minimap's caption 28006 (the channel label): its own text, outlined, a pixel above the
// control. Main thread.
class MinimapCaptionCase final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
