#pragma once

#include "ui/couple_window_port.h"

namespace vaelmoor {

// The couple system as the letter window's couple page and the couple statics reach it.
class CoupleWindowAdapter final : public CoupleWindowPort {
 public:
  // The couple page's divorce button, after its own checks.
  void OpenDivorceDialog() override;
  CoupleInfoView CoupleInfo() override;
  // Waits for: the couple part objects.
  void DrawInfoEffect(int32_t, int32_t, int32_t) override {}
};

}  // namespace vaelmoor
