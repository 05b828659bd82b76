#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "field/field_stage_port.h"

namespace vaelmoor::test {

// Answers with the values set; records the look-ups and the players hidden.
class FieldStagePortFake : public FieldStagePort {
 public:
  bool GmNoticesOn() override { return gm_notices; }
  bool CanAttackPlayer() override { return can_attack; }
  int32_t OwnPlayerState() override { return own_state; }
  void FindRecordByPair(int16_t key, int32_t a, int32_t b) override {
    pairs.push_back({key, a, b});
  }
  void HidePlayer(int32_t index) override { hidden.push_back(index); }

  bool gm_notices = false;
  bool can_attack = false;
  int32_t own_state = 0;
  std::vector<std::array<int32_t, 3>> pairs;
  std::vector<int32_t> hidden;
};

}  // namespace vaelmoor::test
