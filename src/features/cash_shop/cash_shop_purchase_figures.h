#pragma once

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The cash shop's purchase (70000) and gift (70100) dialogs: the item's two figures and the
// amount to pay as right-aligned shadowed numbers, the amount greyed when the balances do not
// cover it; the caption under the item of every purchase dialog (70004) and the limited-edition
// window's three captions (70138). Without a cash shop no amount to
// pay is drawn. Main thread.
class CashShopPurchaseFigures final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

}  // namespace vaelmoor
