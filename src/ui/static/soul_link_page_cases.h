#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The character window's (10000) soul-warrior column, its link-buff page and its header frame:
// the soul level and five bonuses, the soul experience and soul time bars, the five link-buff
// values, own or viewed. Main thread.
class SoulLinkPageCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The soul experience bar's width of 0..56 pixels; a span of 0 gives no bar.
int32_t SoulExpBarWidth(int32_t exp, int32_t span);
// The soul time bar's percent of its full scale (1800 s, 5400 s with an item in equipment slot
// 18, 5400 s more for a high-level player), kept within 0..100.
int32_t SoulTimePercent(int32_t seconds, bool slot18Filled, bool highLevel);

}  // namespace vaelmoor
