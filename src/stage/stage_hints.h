#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vaelmoor {

// One line of a hint box: its text, colour and whether it is queued as a multibyte line.
struct HintLine {
  std::u16string text;
  uint32_t colour = 0;
  bool multibyte = false;
};

// A hint box of the stage draw: its lines, where it is drawn and how far the pen moves first
// (negative: up).
struct HintBox {
  std::vector<HintLine> lines;
  int32_t x = 0;
  int32_t y = 0;
  int32_t penShift = 0;
};

// The hints of the dialog buttons under the mouse (shown dialogs only), in table order; the
// inventory cooldown (update steps) picks the waiting text of the inventory and store buttons.
std::vector<HintBox> ButtonHintsAt(int32_t mouseX, int32_t mouseY, int32_t inventoryCooldown);

// The capture panel's time " [mm:ss:t]" (tens of minutes can pass 5) and size " n.n MB".
std::u16string CaptureTimeText(uint32_t ms);
std::u16string CaptureSizeText(uint64_t bytes);

// The frame of the guide-arrow sprite for an arrow kind 0..7 (another kind draws as 0) at a
// frame-counter value: five frames a kind, eight counter steps each.
int32_t GuideArrowFrame(int32_t kind, int32_t frameCounter);

}  // namespace vaelmoor
