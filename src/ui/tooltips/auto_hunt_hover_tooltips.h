#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;
class CItemTooltip;

// The auto-hunt window's own one-line hints for its buttons, at the mouse: the main window's
// above the pointer, the bar's below it. Main thread, in the hover pass.
class AutoHuntHoverTooltips {
 public:
  // True when the control is one of the hinted buttons (its box drawn when it shows).
  static bool Draw(CItemTooltip& record, const CGUIControl& control);

  // The main window's buttons hint only while shown.
  static void DrawTooltipMinimize(CItemTooltip& record, const CGUIControl& control);
  static void DrawTooltipSelfCharge(CItemTooltip& record, const CGUIControl& control);
  static void DrawTooltipRestore(CItemTooltip& record, const CGUIControl& control);
  static void DrawTooltipMiniToggle(CItemTooltip& record);
  static void DrawTooltipMiniGauge(CItemTooltip& record);
  static void DrawTooltipMiniLevel(CItemTooltip& record);
};

}  // namespace vaelmoor
