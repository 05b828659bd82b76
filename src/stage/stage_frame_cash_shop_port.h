#pragma once

#include <cstdint>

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
  // The stage's right button down and up and mouse move, while the shop flag is set, before
  // the stage's own handling: the window message and the point.
  virtual void CashShopRButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                                   int32_t x, int32_t y) = 0;
  virtual void CashShopRButtonUp(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                                 int32_t x, int32_t y) = 0;
  virtual void CashShopMouseMove(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                                 int32_t x, int32_t y) = 0;
  // The left press (the stage's own checks passed) and the double click or wheel (after the
  // stage's dialogs saw it), while the shop flag is set.
  virtual void CashShopLButtonDown(void* window, uint32_t message, uint32_t wparam, uint32_t lparam,
                                   int32_t x, int32_t y) = 0;
  virtual void CashShopLButtonDblClk(void* window, uint32_t message, uint32_t wparam,
                                     uint32_t lparam, int32_t x, int32_t y) = 0;
  // CashShop::LeaveDialogBoxMode, when the web component reports a web window closed.
  virtual void LeaveDialogBoxMode() = 0;
};

// No cash shop yet: nothing runs.
class NullStageFrameCashShopPort final : public StageFrameCashShopPort {
 public:
  void UpdateCashShop() override {}
  void DrawCashShop() override {}
  void CashShopRButtonDown(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopRButtonUp(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopMouseMove(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopLButtonDown(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void CashShopLButtonDblClk(void*, uint32_t, uint32_t, uint32_t, int32_t, int32_t) override {}
  void LeaveDialogBoxMode() override {}
};

// Not owned; null restores the null port.
void SetStageFrameCashShopPort(StageFrameCashShopPort* port);
StageFrameCashShopPort& GetStageFrameCashShopPort();

}  // namespace vaelmoor
