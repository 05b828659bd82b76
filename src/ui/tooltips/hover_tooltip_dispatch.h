#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vaelmoor {

class CGUIControl;
class CItemTooltip;
struct ItemTooltipCall;

// Where a one-text hover tooltip goes (the placement column of the dispatcher's table).
enum class HoverPlacement : uint8_t {
  kNone,
  kBelow,          // pointer box (0, 30)
  kBelowWide,      // pointer box (0, 30), the box 170 wide
  kBelowColoured,  // pointer box (0, 30) in the row's colour, only with an owner dialog
  kBelowRight,     // pointer box (20, 30)
  kIfEmpty,        // pointer box (80, 30) while the row's static is empty
  kLockedSlot,     // the quick-slot cells: title and hint while the cell is locked
  kControl,        // at the control, above it
};

// The text a hovered control shows and where it goes; empty text draws nothing.
struct HoverText {
  std::u16string text;
  uint32_t colour = 0xFFFFFFFF;
  HoverPlacement placement = HoverPlacement::kNone;
  // kIfEmpty: the static whose own text must be empty, and its dialog.
  uint32_t emptyDialog = 0;
  uint32_t emptyStatic = 0;
};

// The per-frame pass over the control under the mouse: the table of one-text tooltips, their
// placement, the composite boxes and the hints that follow the mouse. Keeps nothing between
// frames. Main thread, inside the stage draw.
class HoverTooltipDispatch {
 public:
  // Steps after the four item and skill builders: the hover control's tooltip, then the hints.
  static void Draw(CItemTooltip& record);

  // Stage 1 of one control: its text, colour and placement (no text when its condition fails).
  static HoverText ChooseText(const CGUIControl& control);
  // Stage 2: draws the chosen text by its placement.
  static void Place(CItemTooltip& record, const CGUIControl& control, const HoverText& chosen);
  // The hints that depend on dialogs and the mouse rather than on the hover control.
  static void DrawTailHints(CItemTooltip& record);
};

// The experience text of control 20151: "%.2f %%", or text 1015226 with the extended level
// beyond 100. A zero requirement reads 0 %.
std::u16string ExperienceHoverText(int64_t required, int64_t current, int32_t extendedLevel);

// The drawing conventions every hover box shares.
// The pen 4 pixels up before the first line.
void RaiseTooltipPen(ItemTooltipCall& box);
// Font slot 7's line: outlined, left-aligned unless `flags` says otherwise, scale 1.0.
void AddTooltipBodyLine(ItemTooltipCall& box, std::u16string_view text, uint32_t colour,
                        uint32_t flags = 0x10000);
// Font slot 6's centred title at scale 0.8; the pen moves 8 more.
void AddTooltipTitleLine(ItemTooltipCall& box, std::u16string_view text, uint32_t colour);
// The queued lines as one box at (x, y), then font slot 1 again.
void FlushHoverBox(CItemTooltip& record, ItemTooltipCall& box, int32_t x, int32_t y);
// A box at the mouse plus (dx, dy).
void FlushPointerBox(CItemTooltip& record, ItemTooltipCall& box, int32_t dx, int32_t dy);
// The white sprite stretched over (x, y, w, h) in the colour, kept on the record.
void DrawTooltipFill(CItemTooltip& record, int32_t x, int32_t y, int32_t w, int32_t h,
                     uint32_t colour);

}  // namespace vaelmoor
