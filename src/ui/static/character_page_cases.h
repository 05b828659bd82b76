#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The character window's character page (10000): name, level, job, gauges, experience, stats
// with their bonuses, the attack and defence figures in their colour bands, the score (the own
// one clamped into 0..10000 and kept), the title and the four stat tooltips, for the own or the
// viewed character. Main thread.
class CharacterPageCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The colour band of an attack or defence figure; white below 1000 (and for 0 or less).
uint32_t AttackBandColour(int64_t value);

}  // namespace vaelmoor
