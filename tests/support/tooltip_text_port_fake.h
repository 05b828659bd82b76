/*
 * Receives the ten tooltip texts and keeps the latest set, optionally marking the moment in a log
 * supplied by the test.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/tooltip_text_port.h"

namespace vaelmoor::test {

// Keeps the texts and logs "tooltips"; installs itself while it lives.
class TooltipTextPortFake : public TooltipTextPort {
 public:
  // The log is not owned and must outlive the fake; null means no logging.
  explicit TooltipTextPortFake(std::vector<std::string>* log = nullptr) : log_(log) {
    SetTooltipTextPort(this);
  }
  ~TooltipTextPortFake() override { SetTooltipTextPort(nullptr); }
  TooltipTextPortFake(const TooltipTextPortFake&) = delete;
  TooltipTextPortFake& operator=(const TooltipTextPortFake&) = delete;

  void TakeTooltipTexts(const std::array<const char16_t*, 10>& taken) override {
    if (log_ != nullptr) log_->push_back("tooltips");
    // Only pointers are copied, so the strings must still exist when read.
    texts = taken;
  }

  std::array<const char16_t*, 10> texts{};

 private:
  std::vector<std::string>* log_;
};

}  // namespace vaelmoor::test
