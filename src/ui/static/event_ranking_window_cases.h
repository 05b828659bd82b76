#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The statics of the ranking and special windows: the KB quiz digits and rankings, the infinity
// dungeon rank texts, the TraGr and seance summon windows, the event integration window's bar
// and gauge, the ranking event and YutNori texts and the special-stage inventory's avatar and
// equipment. The AD raid ranking's statics belong to that window's feature. Main thread.
class EventRankingWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
