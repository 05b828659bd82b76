#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The mix result window's eight texts (19020-19027; left column white, right red), wrapped and
// centred in their cells; the pocket table window's title (19039), the shown item's name; the
// login message window's two messages (18667, 18668), their own text wrapped at 280 pixels.
// Main thread.
class MixResultTexts final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
