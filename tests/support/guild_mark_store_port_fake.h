#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/guild_mark_store_port.h"

namespace vaelmoor::test {

// Records every stored mark (its guild and first pixel byte) and every key asked for; loads
// nothing.
class GuildMarkStorePortFake final : public GuildMarkStorePort {
 public:
  struct Stored {
    uint32_t guildId;
    uint8_t firstPixelByte;
  };
  bool StoreGuildMark(const uint8_t* pixels, uint32_t guildId) override {
    stored.push_back({guildId, pixels != nullptr ? pixels[0] : uint8_t{0}});
    return true;
  }
  bool LoadGuildMark(const std::u16string& key) override {
    loaded.push_back(key);
    return false;
  }
  std::vector<Stored> stored;
  std::vector<std::u16string> loaded;
};

}  // namespace vaelmoor::test
