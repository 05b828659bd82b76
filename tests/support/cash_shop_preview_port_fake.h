/*
 * Offers the open flag and three preview objects as plain fields, registered as the port from
 * construction to destruction.
 */
#pragma once

#include <array>
#include <cstdint>

#include "world/cash_shop_preview_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers from its fields.
class CashShopPreviewPortFake final : public CashShopPreviewPort {
 public:
  CashShopPreviewPortFake() { SetCashShopPreviewPort(this); }
  ~CashShopPreviewPortFake() override { SetCashShopPreviewPort(nullptr); }
  CashShopPreviewPortFake(const CashShopPreviewPortFake&) = delete;
  CashShopPreviewPortFake& operator=(const CashShopPreviewPortFake&) = delete;

  bool CashShopOpen() override { return open; }
  jObject* PreviewObject(int32_t number) override {
    // Numbers run from 1 to 3, so 2 reads previews[1]; outside that range the answer is null.
    return number >= 1 && number <= 3 ? previews[static_cast<size_t>(number - 1)] : nullptr;
  }

  bool open = false;
  std::array<jObject*, 3> previews{};
};

}  // namespace vaelmoor::test
