/*
 * Draws the one-line hints of the auto-hunt controls. Draw picks a method by control id; each
 * method chooses a text and a vertical offset, and DrawHint puts that text in a box at the
 * pointer. Three of the buttons must first pass UnderThePointer, while the other three hints are
 * drawn without that test.
 */
#include "ui/tooltips/auto_hunt_hover_tooltips.h"

#include "gui/auto_hunt_ids.h"
#include "gui/gui_control.h"
#include "tables/string_tbl.h"
#include "ui/tooltips/hover_tooltip_dispatch.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_source.h"

namespace vaelmoor {

namespace {

constexpr uint32_t kAutoHuntHintColour = 0xFFFFFF32;
constexpr uint32_t kAutoHuntHintFlags = 0x1001;
// Added to the box's vertical position, where y grows downward: -40 lifts the hint above the
// pointer, and 40 drops it below.
constexpr int32_t kMainWindowHintDy = -40;
constexpr int32_t kBarHintDy = 40;

// Each hint starts from a fresh call object, so no line of an earlier tooltip can carry over into
// it.
void DrawHint(CItemTooltip& record, int32_t textId, int32_t dy) {
  ItemTooltipCall box;
  AddTooltipBodyLine(box, StringText(textId), kAutoHuntHintColour, kAutoHuntHintFlags);
  FlushPointerBox(record, box, 0, dy);
}

// The three buttons hint only while shown, hovered and under the pointer, so a hover the toolkit
// has not let go of yet (a window that hid under a resting pointer) draws nothing.
bool UnderThePointer(const CGUIControl& control) {
  // mouseOver is a stored flag that may lag behind, so the current mouse position is tested
  // against the control as well.
  return control.visible != 0 && control.mouseOver != 0 &&
         control.ContainsPoint(TooltipMouseX(), TooltipMouseY());
}

}  // namespace

void AutoHuntHoverTooltips::DrawTooltipMinimize(CItemTooltip& record, const CGUIControl& control) {
  if (UnderThePointer(control)) DrawHint(record, 111092, kMainWindowHintDy);
}

void AutoHuntHoverTooltips::DrawTooltipSelfCharge(CItemTooltip& record,
                                                  const CGUIControl& control) {
  if (UnderThePointer(control)) DrawHint(record, 111098, kMainWindowHintDy);
}

// Checked like the main window's two buttons, but placed with the bar's offset.
void AutoHuntHoverTooltips::DrawTooltipRestore(CItemTooltip& record, const CGUIControl& control) {
  if (UnderThePointer(control)) DrawHint(record, 111091, kBarHintDy);
}

// Takes no control, so there is nothing to test: this hint and the two after it are drawn whenever
// Draw meets their id.
void AutoHuntHoverTooltips::DrawTooltipMiniToggle(CItemTooltip& record) {
  DrawHint(record, 111113, kBarHintDy);
}

void AutoHuntHoverTooltips::DrawTooltipMiniGauge(CItemTooltip& record) {
  DrawHint(record, 111093, kBarHintDy);
}

void AutoHuntHoverTooltips::DrawTooltipMiniLevel(CItemTooltip& record) {
  DrawHint(record, 111094, kBarHintDy);
}

// The result says whether the id belongs to this class, not whether a box was drawn. A minimize
// button that is hidden still gives true with nothing on screen; false is left for ids outside the
// six cases.
bool AutoHuntHoverTooltips::Draw(CItemTooltip& record, const CGUIControl& control) {
  switch (control.id) {
    case kAutoHuntMinimize:
      DrawTooltipMinimize(record, control);
      return true;
    case kAutoHuntSelfCharge:
      DrawTooltipSelfCharge(record, control);
      return true;
    case kAutoHuntMiniRestore:
      DrawTooltipRestore(record, control);
      return true;
    case kAutoHuntMiniToggle:
      DrawTooltipMiniToggle(record);
      return true;
    case kAutoHuntMiniGauge:
      DrawTooltipMiniGauge(record);
      return true;
    case kAutoHuntMiniLevel:
      DrawTooltipMiniLevel(record);
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
