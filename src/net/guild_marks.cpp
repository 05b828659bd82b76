/*
 * Finds a guild's record in the messenger's packed list, and builds the names under which its mark
 * is kept on disk. A record's prefix and name make the key, and the key with a server index makes
 * the file path. The lookups return copies, so an entry outlives a change of the list. The mark
 * state is one shared object, handed out by reference.
 */
#include "net/guild_marks.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "platform/paths.h"

namespace vaelmoor {

namespace {

constexpr char kGuildMarkFolder[] = "UserData/GuildMark";
constexpr size_t kNameAt = 4;
constexpr size_t kNameBytes = 40;
constexpr size_t kVersionAt = 44;
constexpr size_t kPrefixAt = 48;

GuildMarkState g_guildMarkState;

bool KeptAsIs(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
         c == u'_';
}

}  // namespace

GuildMarkState& GetGuildMarkState() {
  return g_guildMarkState;
}

void ResetGuildMarkState() {
  // Back to the member defaults, so GuildMarksEnabled becomes 1 again, not 0.
  g_guildMarkState = {};
}

std::optional<GuildListEntry> FindGuildListEntry(int32_t guildId) {
  return FindGuildListEntry(GetMessengerServer().Records().guildDirectory, guildId);
}

std::optional<GuildListEntry> FindGuildListEntry(const std::vector<uint8_t>& list,
                                                 int32_t guildId) {
  // Without this, -1 would match a record whose id word is 0xFFFFFFFF.
  if (guildId < 0) return std::nullopt;
  // Only whole records count: 130 bytes hold two, and the last 26 bytes are not read. An empty
  // list gives none.
  const size_t records =
      std::min(list.size() / kGuildListRecordSize, static_cast<size_t>(kGuildListRecords));
  for (size_t i = 0; i < records; ++i) {
    const uint8_t* r = list.data() + i * kGuildListRecordSize;
    if (static_cast<int32_t>(GetLe32(r)) != guildId) continue;
    GuildListEntry entry;
    entry.id = guildId;
    const auto* text = reinterpret_cast<const char*>(r + kNameAt);
    // The search stays within the field; a name of 40 bytes has no NUL and is taken whole.
    const void* end = std::memchr(text, 0, kNameBytes);
    entry.name.assign(text, end != nullptr ? static_cast<const char*>(end) - text : kNameBytes);
    entry.markVersion = static_cast<int32_t>(GetLe32(r + kVersionAt));
    entry.markPrefix = static_cast<int8_t>(r[kPrefixAt]);
    return entry;
  }
  return std::nullopt;
}

std::u16string MakeGuildMarkKey(int32_t prefix, std::u16string_view name) {
  // Prefix 3 and "Wolf" give "03_Wolf"; a two-digit prefix leaves 16 of the 19 characters for the
  // name.
  std::u16string key = FormatW(u"%02d_%s", prefix, std::u16string(name));
  if (key.size() > kGuildTextChars) key.resize(kGuildTextChars);
  return key;
}

std::optional<std::filesystem::path> GuildMarkFilePath(std::u16string_view key,
                                                       int32_t serverIndex) {
  if (key.empty()) return std::nullopt;
  std::string safe;
  for (const char16_t c : key) {
    if (KeptAsIs(c)) {
      safe.push_back(static_cast<char>(c));
    } else {
      // The escape has a fixed width and '-' is escaped too, so "a-b" becomes "a-002Db" and cannot
      // meet another key's result.
      safe += FormatA("-%04X", static_cast<int32_t>(c));
    }
  }
  const std::filesystem::path folder(kGuildMarkFolder);
  std::filesystem::path path = folder / FormatA("%s_%d.bmp", safe, serverIndex);
  if (!IsPathInside(folder, path)) return std::nullopt;
  return path;
}

void EnsureGuildMarkFolder() {
  const std::filesystem::path folder(kGuildMarkFolder);
  std::error_code error;
  // A plain file in the folder's place would make create_directories fail. Errors land in `error`
  // and are not reported, so a caller cannot take the folder for granted.
  if (std::filesystem::exists(folder, error) && !std::filesystem::is_directory(folder, error))
    std::filesystem::remove(folder, error);
  std::filesystem::create_directories(folder, error);
}

bool SendGuildMarkRequest(int32_t guildId) {
  uint8_t message[8] = {};
  PutLe32(message + 4, static_cast<uint32_t>(guildId));
  return GetMessengerServer().SendMsg<3110>(message);
}

}  // namespace vaelmoor
