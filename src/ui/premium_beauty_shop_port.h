#pragma once

#include <cstdint>

namespace vaelmoor {

class CItemTooltip;

// The premium beauty shop window (dialog 800118, the feature object ExchangeShopDialog) as its
// controls' cases drive it. Main thread.
// Implemented by: features/
class PremiumBeautyShopPort {
 public:
  virtual ~PremiumBeautyShopPort() = default;
  // Whether the ExchangeShopDialog object exists.
  virtual bool Exists() = 0;
  // ExchangeShopDialog::IsOpen and ExchangeShopDialog::Open (1).
  virtual bool IsOpen() = 0;
  virtual void Open(int32_t mode) = 0;
  // The style pages and their paging.
  virtual void ShowEyePage() = 0;
  virtual void ShowHairPage() = 0;
  virtual void RefuseSkinPage() = 0;
  virtual void PrevPage() = 0;
  virtual void NextPage() = 0;
  // ExchangeShopDialog::Close, AskApply (question kind 800141) and OnApplyConfirmed.
  virtual void Close() = 0;
  virtual void AskApply() = 0;
  virtual void OnApplyConfirmed() = 0;
  // The hover tooltips of the price item (800136), the chance list (800140) and the help
  // static (800143), drawn on the record; false for other controls.
  virtual bool DrawHoverTooltip(CItemTooltip& record, uint32_t controlId) = 0;
};

// No window: it never exists and nothing happens.
class NullPremiumBeautyShopPort final : public PremiumBeautyShopPort {
 public:
  bool Exists() override { return false; }
  bool IsOpen() override { return false; }
  void Open(int32_t) override {}
  void ShowEyePage() override {}
  void ShowHairPage() override {}
  void RefuseSkinPage() override {}
  void PrevPage() override {}
  void NextPage() override {}
  void Close() override {}
  void AskApply() override {}
  void OnApplyConfirmed() override {}
  bool DrawHoverTooltip(CItemTooltip&, uint32_t) override { return false; }
};

// Not owned; null restores the null port.
void SetPremiumBeautyShopPort(PremiumBeautyShopPort* port);
PremiumBeautyShopPort& GetPremiumBeautyShopPort();

}  // namespace vaelmoor
