#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaelmoor {

// The guild marks the messenger link keeps for the characters on screen. Main thread.
struct GuildMarkState {
  // Set by the messenger when guild names change; cleared by the first character that takes a
  // new name.
  uint8_t GuildNamesChanged = 0;
  // The key of the mark file the messenger has just stored; emptied by the character that loads
  // it. 19 characters and the terminator.
  std::array<char16_t, 20> PendingGuildMarkKey{};
  // Guild names and marks are looked up and shown only while set; nothing clears it.
  uint8_t GuildMarksEnabled = 1;
};
GuildMarkState& GetGuildMarkState();
void ResetGuildMarkState();

// One record of the messenger's guild list (2000 records of 52 bytes: guild id, a 40-byte name,
// the mark version and the mark prefix).
struct GuildListEntry {
  int32_t id = -1;
  std::string name;  // client code page, without the terminator
  int32_t markVersion = -1;
  int8_t markPrefix = 0;
};
inline constexpr int32_t kGuildListRecords = 2000;
inline constexpr size_t kGuildListRecordSize = 52;
// The first record of that id among the records the link holds; none for a negative id.
std::optional<GuildListEntry> FindGuildListEntry(int32_t guildId);
// The same among the records of a given directory (2000 records of 52 bytes).
std::optional<GuildListEntry> FindGuildListEntry(const std::vector<uint8_t>& directory,
                                                 int32_t guildId);

// The longest guild name and mark key the characters keep (the terminator not counted).
inline constexpr size_t kGuildTextChars = 19;
// "%02d_%s" of the prefix and the name, cut to 19 characters.
std::u16string MakeGuildMarkKey(int32_t prefix, std::u16string_view name);
// The file of a mark: "UserData/GuildMark/<key>_<server>.bmp". The key comes from another
// player's guild name, so it becomes a safe file name first: ASCII letters, digits and '_' stay,
// every other character (and '-', the escape) becomes "-XXXX", its UTF-16 code in hex; distinct
// keys stay distinct. None when the key is empty or the result would leave the folder.
std::optional<std::filesystem::path> GuildMarkFilePath(std::u16string_view key,
                                                       int32_t serverIndex);
// The messenger's request for a guild's mark (3110: u16 id, u16 0, i32 guild id); false while
// the link cannot send.
bool SendGuildMarkRequest(int32_t guildId);
// Makes sure the mark folder exists: a plain file of its name is removed first, an existing
// folder is left as it is.
void EnsureGuildMarkFolder();

}  // namespace vaelmoor
