#pragma once

namespace vaelmoor {

// The per-frame step the stage asks of the cash shop inside the stage while it is open (the
// cash shop's folder implements it). Main thread, inside the stage update.
// Implemented by: features/
class StageFrameCashShopPort {
 public:
  virtual ~StageFrameCashShopPort() = default;
  virtual void UpdateCashShop() = 0;
  // CashShop::Draw, once per drawn frame while the shop flag is set.
  virtual void DrawCashShop() = 0;
};

// No cash shop yet: nothing runs.
class NullStageFrameCashShopPort final : public StageFrameCashShopPort {
 public:
  void UpdateCashShop() override {}
  void DrawCashShop() override {}
};

// Not owned; null restores the null port.
void SetStageFrameCashShopPort(StageFrameCashShopPort* port);
StageFrameCashShopPort& GetStageFrameCashShopPort();

}  // namespace vaelmoor
