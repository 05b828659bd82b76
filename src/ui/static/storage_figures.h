#pragma once

#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The storage's money figure (24006) in its amount colour and its page's expiry line (24016),
// the stat window's points left (24331), the result board's ranked list and figures
// (kFRResultRanking, kFRResultFigures) and the mini-game room's caption (29207); the trade's
// names and money are ui/trade/'s. Main thread.
class StorageFigures final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
