#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The character HUD (18000) and the experience bar (20150): the HP, MP and ride gauges with
// their warning backdrops, the HP and MP figures, the level, the card strip and the experience
// bar. Main thread.
class CharacterHudCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
