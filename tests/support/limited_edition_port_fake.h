#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/limited_edition_port.h"

namespace vaelmoor::test {

// Answers with the package the test chose (none by default) and a sale-over answer; records the
// end texts asked about. Installs itself while it lives.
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

  const ItemSlotRecord* selected = nullptr;
  bool saleOver = false;
  std::vector<std::u16string> askedEndTexts;
};

}  // namespace vaelmoor::test
