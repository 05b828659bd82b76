#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The guild-mark files the messenger hands to the stage: a received mark (3111) is saved, a
// listed guild's mark is loaded from its file. Main thread.
// Implemented by: stage/
class GuildMarkStorePort {
 public:
  virtual ~GuildMarkStorePort() = default;
  // MyStage::StoreGuildMark: 512 bytes of 16-bit pixels (column by column) of the guild.
  virtual bool StoreGuildMark(const uint8_t* pixels, uint32_t guildId) = 0;
  // MyStage::LoadGuildMark: the mark file of the key ("%02d_%s"); false when it is missing.
  virtual bool LoadGuildMark(const std::u16string& key) = 0;
};

// Installed until the owner installs its own: nothing saved, nothing loaded.
class NullGuildMarkStorePort final : public GuildMarkStorePort {
 public:
  bool StoreGuildMark(const uint8_t*, uint32_t) override { return false; }
  bool LoadGuildMark(const std::u16string&) override { return false; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetGuildMarkStorePort(GuildMarkStorePort* port);
GuildMarkStorePort& GetGuildMarkStorePort();

}  // namespace vaelmoor
