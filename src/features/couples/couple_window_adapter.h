#pragma once

#include "skills/combat/couple_window_port.h"

namespace vaelmoor {

// The couple system as the letter window's couple page and the couple statics reach it.
class CoupleWindowAdapter final : public CoupleWindowPort {
 public:
  // The couple page's divorce button, after its own checks.
  void OpenDivorceDialog() override;
  CoupleInfoView CoupleInfo() override;
  // The other-couple part objects of the information window.
  void DrawInfoEffect(int32_t index, int32_t x, int32_t y) override;
  int32_t RelationKind() override;
  void OpenBindRequestDialog(int32_t cell) override;
  // The character information's copy of the inspected player's figure.
  void CopyPartnerAvatar(jObject_Player* player) override;
};

}  // namespace vaelmoor
