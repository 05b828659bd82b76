#include "gamedata/effect_pack_port.h"

#include "tables/j_file.h"

namespace vaelmoor {

bool NullEffectPackPort::LoadSpritePack(int32_t, const std::u16string& spritePack,
                                        const std::u16string& motionPack, bool) {
  return FileExists(spritePack.c_str()) && FileExists(motionPack.c_str());
}

namespace {

NullEffectPackPort null_port;
EffectPackPort* installed = &null_port;

}  // namespace

void SetEffectPackPort(EffectPackPort* port) {
  installed = port != nullptr ? port : &null_port;
}

EffectPackPort& GetEffectPackPort() {
  return *installed;
}

}  // namespace vaelmoor
