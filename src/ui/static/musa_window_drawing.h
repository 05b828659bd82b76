#pragma once

#include <cstdint>
#include <string_view>

namespace vaelmoor {

class CGUIStatic;

// What the soul-warrior windows draw from g_MusaWindow: the unfolded soul list under the soul
// icon, the level-change effect over the icon and the soul window's own content after its
// controls. Main thread, during the GUI render.
class MusaWindowDrawing {
 public:
  // The static renderer's case for list control 18026.
  static void DrawSoulList(const CGUIStatic& list);
  // Over the icon at its screen position, while an effect runs.
  static void DrawLevelEffect(int32_t x, int32_t y);
  // After the soul window's background and controls.
  static void DrawSoulWindow();
};

// The EXP bar's width: trunc(trunc(100 x exp / maximum) x 232 x 0.01), in 64 bits, clamped to
// 0..232; a maximum of 0 gives 0.
int32_t SoulWindowExpBarWidth(int32_t exp, int32_t maxExp);
// The faction text of a soul definition's faction code.
int32_t SoulFactionTextId(int32_t faction);
// The element text of an element code 0..6; 0 for another code.
int32_t SoulElementTextId(int32_t element);
// The soul window's tip text ids, index 0..7.
int32_t SoulTipTextId(int32_t index);

}  // namespace vaelmoor
