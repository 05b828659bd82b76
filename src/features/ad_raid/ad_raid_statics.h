#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The AD raid window's statics: the boss health bar with its text (71974), the own line (71975,
// only for an own rank of 1 or more) and the own points and rank texts (71982, 71983). Nothing
// is drawn while the window object does not exist. Main thread.
class AdRaidStatics final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
