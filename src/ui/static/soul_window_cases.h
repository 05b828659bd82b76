#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

class CGUIStatic;

// The soul window (18020) of the soul-warrior form: the selected soul's icon with its cool-down
// cover, tint and flash, the soul time gauge with its warning and shimmer, and the soul
// experience gauge, own or viewed. Main thread.
class SoulWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The soul time gauge's percent of its scale (1800 s; 5400 s with an item in equipment slot 18;
// 5400 s more for a high-level player), truncated and not clamped.
int32_t SoulWindowTimePercent(int32_t seconds, bool slot18Filled, bool highLevel);
// The soul experience gauge's percent, clamped into 0..100; a span of 0 shows none.
int32_t SoulWindowExpPercent(int32_t exp, int32_t span);
// The wash colour of a soul kind 9900001-9900006 at the alpha; opaque white for another kind.
uint32_t SoulTintColour(int32_t soulKind, int32_t alpha);

}  // namespace vaelmoor
