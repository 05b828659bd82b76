#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// What the data start-up asks of the effect resources: the effect groups and the avatar
// sprite packs loaded into them. The effect resources' owner implements it; until then no
// group is created and a pack counts as loaded when both its files can be opened (the effect
// index is not built). Main thread, during start-up.
class EffectPackPort {
 public:
  virtual ~EffectPackPort() = default;
  // The 83 effect groups, when absent.
  virtual void CreateEffectResources() = 0;
  // A sprite pack and its motion pack into an effect group; false when either cannot be
  // read.
  virtual bool LoadSpritePack(int32_t group, const std::u16string& spritePack,
                              const std::u16string& motionPack, bool mantleLayout) = 0;
};

class NullEffectPackPort final : public EffectPackPort {
 public:
  void CreateEffectResources() override {}
  bool LoadSpritePack(int32_t group, const std::u16string& spritePack,
                      const std::u16string& motionPack, bool mantleLayout) override;
};

// The installed port (main thread); null restores NullEffectPackPort.
void SetEffectPackPort(EffectPackPort* port);
EffectPackPort& GetEffectPackPort();

}  // namespace vaelmoor
