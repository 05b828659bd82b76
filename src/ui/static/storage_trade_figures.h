#pragma once

#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The money figures of the storage (24006) and trade (25003, 25004) dialogs in their amount
// colours, ending 3 px inside the control's right edge; the traders' names (25001, 25002); the
// storage page's expiry line (24016), the stat window's points left (24331), the result board's
// ranked list and figures (kFRResultRanking, kFRResultFigures) and the mini-game room's caption
// (29207). Main thread.
class StorageTradeFigures final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
