/*
 * While registered as the port, it writes effect starts, pops and clears into one list of words,
 * which keeps their relative order. Head layer draws go to a separate list, so the order between a
 * draw and those calls is not kept.
 */
#pragma once

// Records the level-change effects' particle-system calls. Installs itself for its lifetime.

#include <cstdint>
#include <string>
#include <vector>

#include "objects/musa_effect_port.h"

namespace vaelmoor::test {

class MusaEffectPortFake final : public MusaEffectPort {
 public:
  struct Draw {
    uint32_t rgb;
    int32_t x;
    int32_t y;
  };
  MusaEffectPortFake() { SetMusaEffectPort(this); }
  ~MusaEffectPortFake() override { SetMusaEffectPort(nullptr); }
  MusaEffectPortFake(const MusaEffectPortFake&) = delete;
  MusaEffectPortFake& operator=(const MusaEffectPortFake&) = delete;

  void StartEffect(bool up) override { calls.push_back(up ? "up" : "down"); }
  void PopEffect() override { calls.push_back("pop"); }
  void ClearEffects() override { calls.push_back("clear"); }
  void DrawHeadLayer(uint32_t rgb, int32_t x, int32_t y) override { draws.push_back({rgb, x, y}); }

  std::vector<std::string> calls;
  std::vector<Draw> draws;
};

}  // namespace vaelmoor::test
