#pragma once

// Counts the couple window's openings, answers the information window and relation kind set
// and records the effects drawn and the bind requests; installs itself while it lives.

#include <array>
#include <cstdint>
#include <vector>

#include "skills/combat/couple_window_port.h"

namespace vaelmoor::test {

class CoupleWindowPortFake final : public CoupleWindowPort {
 public:
  CoupleWindowPortFake() { SetCoupleWindowPort(this); }
  ~CoupleWindowPortFake() override { SetCoupleWindowPort(nullptr); }
  void OpenDivorceDialog() override { ++opened; }
  CoupleInfoView CoupleInfo() override { return info; }
  void DrawInfoEffect(int32_t index, int32_t x, int32_t y) override {
    effects.push_back({index, x, y});
  }
  int32_t RelationKind() override { return relation_kind; }
  void OpenBindRequestDialog(int32_t cell) override { bind_requests.push_back(cell); }
  void CopyPartnerAvatar(jObject_Player* player) override { avatars.push_back(player); }
  int32_t opened = 0;
  int32_t relation_kind = 0;
  std::vector<int32_t> bind_requests;
  std::vector<jObject_Player*> avatars;
  CoupleInfoView info;
  std::vector<std::array<int32_t, 3>> effects;
};

}  // namespace vaelmoor::test
