#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "objects/shadow_stage_port.h"

namespace vaelmoor::test {

// Records the skills performed and the shadows released; `perform` stands for the skill code
// (it may change the local player) and answers whether the skill was performed. Installs itself
// for its lifetime.
class ShadowStagePortFake final : public ShadowStagePort {
 public:
  ShadowStagePortFake() { SetShadowStagePort(this); }
  ~ShadowStagePortFake() override { SetShadowStagePort(nullptr); }
  ShadowStagePortFake(const ShadowStagePortFake&) = delete;
  ShadowStagePortFake& operator=(const ShadowStagePortFake&) = delete;

  bool PerformSkill(int32_t tab, int32_t index) override {
    performed.emplace_back(tab, index);
    return perform ? perform(tab, index) : false;
  }
  void ReleasePlayerShadow(int32_t ownerId) override { released.push_back(ownerId); }

  std::function<bool(int32_t, int32_t)> perform;
  std::vector<std::pair<int32_t, int32_t>> performed;
  std::vector<int32_t> released;
};

}  // namespace vaelmoor::test
