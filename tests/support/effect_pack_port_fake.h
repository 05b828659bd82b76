#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/effect_pack_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; records the groups asked for and refuses the packs whose
// sprite pack path contains one of `missing`.
class EffectPackPortFake final : public EffectPackPort {
 public:
  EffectPackPortFake() { SetEffectPackPort(this); }
  ~EffectPackPortFake() override { SetEffectPackPort(nullptr); }
  EffectPackPortFake(const EffectPackPortFake&) = delete;
  EffectPackPortFake& operator=(const EffectPackPortFake&) = delete;

  void CreateEffectResources() override { ++resource_creations; }
  bool LoadSpritePack(int32_t group, const std::u16string& spritePack, const std::u16string&,
                      bool) override {
    groups.push_back(group);
    for (const std::u16string& part : missing) {
      if (spritePack.find(part) != std::u16string::npos) return false;
    }
    return true;
  }

  int resource_creations = 0;
  std::vector<int32_t> groups;
  std::vector<std::u16string> missing;
};

}  // namespace vaelmoor::test
