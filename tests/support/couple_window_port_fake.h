#pragma once

// Counts the couple window's openings; installs itself while it lives.

#include <cstdint>

#include "ui/couple_window_port.h"

namespace vaelmoor::test {

class CoupleWindowPortFake final : public CoupleWindowPort {
 public:
  CoupleWindowPortFake() { SetCoupleWindowPort(this); }
  ~CoupleWindowPortFake() override { SetCoupleWindowPort(nullptr); }
  void OpenBindDialog() override { ++opened; }
  int32_t opened = 0;
};

}  // namespace vaelmoor::test
