#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The minimap's channel label 28006: the mouse over it opens the channel list 28007 (not in the
// small size, not on the PvP-league and gt event maps, not past the eighth channel) and, while
// the list is open, fills it again with the eight channels and notes when it opened; the
// stage's update closes it once the mouse leaves. Main thread.
class MinimapChannelListCase final : public StaticMouseCase {
 public:
  bool OnMouse(CGUIStatic& control, const StaticMouse& mouse) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
