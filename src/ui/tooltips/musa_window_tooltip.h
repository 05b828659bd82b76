#pragma once

namespace vaelmoor {

class CItemTooltip;

// The soul-warrior tooltip of g_MusaWindow, at the cursor: the soul icon's hint (kind -1), a
// soul (kind 0) or a soul skill step (kind 1). Main thread, in the hover pass.
class MusaWindowTooltip {
 public:
  static void DrawTooltip(CItemTooltip& record);
};

}  // namespace vaelmoor
