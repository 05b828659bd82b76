#pragma once

#include "net/guild_mark_store_port.h"

namespace vaelmoor {

// The messenger's guild marks on the stage's files and images; nothing without a stage.
class StageGuildMarkStore final : public GuildMarkStorePort {
 public:
  bool StoreGuildMark(const uint8_t* pixels, uint32_t guildId) override;
  bool LoadGuildMark(const std::u16string& key) override;
};

}  // namespace vaelmoor
