#pragma once

#include "features/minigame/wedding/wedding_system.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The wedding invitation's couple names (29539-29542), the gift list's total (29546) and the
// chosen page's gift texts and amounts (29548-29577), read from the one wedding object; nothing
// while there is none. Main thread.
class WeddingDialogCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
