#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/limited_edition_port.h"

namespace vaelmoor::test {

// Answers with the package the test chose (none by default), a sale-over answer, a count and a
// sold-out answer; records the end texts asked about. Installs itself while it lives.
class LimitedEditionPortFake final : public LimitedEditionPort {
 public:
  LimitedEditionPortFake() { SetLimitedEditionPort(this); }
  ~LimitedEditionPortFake() override { SetLimitedEditionPort(nullptr); }
  LimitedEditionPortFake(const LimitedEditionPortFake&) = delete;
  LimitedEditionPortFake& operator=(const LimitedEditionPortFake&) = delete;

  const ItemSlotRecord* FindSelectedRecord() override { return selected; }
  bool IsSaleOver(std::u16string_view endText) override {
    askedEndTexts.emplace_back(endText);
    return saleOver;
  }
  int32_t CountLimitedItems() override { return count; }
  bool HasNoLimitedItem() override { return soldOut; }

  const ItemSlotRecord* selected = nullptr;
  bool saleOver = false;
  int32_t count = 0;
  bool soldOut = true;
  std::vector<std::u16string> askedEndTexts;
};

}  // namespace vaelmoor::test
