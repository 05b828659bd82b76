/*
 * Stands in for the beauty shop window, so that a test can check which operations were asked for
 * and in what order. The operations append to one shared list and do nothing else, while Exists
 * and IsOpen answer from flags that only the test changes.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/premium_beauty_shop_port.h"

namespace vaelmoor::test {

// Records the window operations by name ("Open 1" for the opener); the window exists and is open
// as the test sets it. Installs itself while it lives.
class PremiumBeautyShopPortFake final : public PremiumBeautyShopPort {
 public:
  PremiumBeautyShopPortFake() { SetPremiumBeautyShopPort(this); }
  ~PremiumBeautyShopPortFake() override { SetPremiumBeautyShopPort(nullptr); }
  PremiumBeautyShopPortFake(const PremiumBeautyShopPortFake&) = delete;
  PremiumBeautyShopPortFake& operator=(const PremiumBeautyShopPortFake&) = delete;

  bool Exists() override { return exists; }
  bool IsOpen() override { return open; }
  // Leaves `open` as it was: after Open(1) the list ends with "Open 1" but IsOpen still answers
  // false until the test sets the flag.
  void Open(int32_t mode) override { calls.push_back("Open " + std::to_string(mode)); }
  void ShowEyePage() override { calls.emplace_back("ShowEyePage"); }
  void ShowHairPage() override { calls.emplace_back("ShowHairPage"); }
  void RefuseSkinPage() override { calls.emplace_back("RefuseSkinPage"); }
  void PrevPage() override { calls.emplace_back("PrevPage"); }
  void NextPage() override { calls.emplace_back("NextPage"); }
  void Close() override { calls.emplace_back("Close"); }
  void AskApply() override { calls.emplace_back("AskApply"); }
  void OnApplyConfirmed() override { calls.emplace_back("OnApplyConfirmed"); }
  // The tooltip is not touched, and the answer is true for any control id.
  bool DrawHoverTooltip(CItemTooltip&, uint32_t controlId) override {
    calls.push_back("DrawHoverTooltip " + std::to_string(controlId));
    return true;
  }

  bool exists = true;
  bool open = false;
  std::vector<std::string> calls;
};

}  // namespace vaelmoor::test
