// The local player's guild name and mark, from the messenger's guild list and the mark files.

#include <algorithm>
#include <string>

#include "core/launch_forms.h"
#include "gamedata/server_choice_port.h"
#include "net/guild_marks.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/net_settings.h"
#include "objects/guild_mark_file.h"
#include "objects/my_player_object.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "tables/j_file.h"

namespace vaelmoor {

// Keeps the guild's name, mark key and mark image in step with the messenger's list. UpdateGuild
// fills an empty name and builds the key, and LoadGuildMark then reads the mark from its file or
// asks the messenger for it. When the shared pending key equals the own key, UpdateGuild loads
// again. A false result from LoadGuildMark means the mark was not replaced.
bool jObject_MyPlayer::LoadGuildMark(const char16_t* key) {
  if (MessengerEnabled.load() == 0 || key == nullptr || key[0] == 0) return false;
  // A test-server start makes sure the cache folder is there.
  if (TestServerMode == 1) EnsureGuildMarkFolder();
  const std::optional<std::u16string> path = GuildMarkPath(key);
  if (!path) return false;
  const std::vector<uint8_t> bytes = ReadGuildMarkFile(*path);
  if (bytes.empty()) {
    // Asked once; again only when the messenger has not answered within the retry time-out.
    const uint32_t now = TickCount();
    // Zero stands for never asked. A request sent at tick 0 is therefore stored as 1, or the next
    // call would ask again at once.
    if (m_guildMarkAskedAt == 0 ||
        now - m_guildMarkAskedAt >= GetNetSettings().guild_mark_retry_ms) {
      SendGuildMarkRequest(m_guildId);
      m_guildMarkAskedAt = now == 0 ? 1 : now;
    }
    return false;
  }
  const std::optional<ImageArgb> image = DecodeBmp(bytes);
  // Bytes that do not decode to an image with a size leave the current mark alone and send no
  // request.
  if (!image || image->width <= 0 || image->height <= 0) return false;
  m_guildMark = MakeGuildMarkImage(*image);
  // Back to never asked, so a file found missing later is requested without waiting.
  m_guildMarkAskedAt = 0;
  return true;
}

void jObject_MyPlayer::UpdateGuild() {
  GuildMarkState& marks = GetGuildMarkState();
  if (marks.GuildMarksEnabled == 0) return;
  const bool connected = MessengerEnabled.load() != 0 && GetMessengerServer().IsActive();
  if (connected) {
    // With no name yet, the lookup repeats on each update until the list gives one.
    if (m_guildName[0] == 0 && (m_guildId >= 0 || m_guildMarkVariant == -1)) {
      const std::optional<GuildListEntry> entry = FindGuildListEntry(m_guildId);
      const std::u16string name = entry ? WideGuildName(*entry) : std::u16string();
      if (!name.empty()) {
        StoreGuildText(m_guildName, name);
        // Reading entry here relies on the name test above: without an entry the name is empty.
        StoreGuildText(m_guildMarkKey, MakeGuildMarkKey(entry->markPrefix, name));
        LoadGuildMark(m_guildMarkKey.data());
      }
    } else {
      const std::u16string_view key = GuildTextView(m_guildMarkKey);
      if (!key.empty() && key == GuildTextView(marks.PendingGuildMarkKey)) {
        const std::optional<std::u16string> path = GuildMarkPath(key);
        jFile file;
        if (path && file.OpenChecked(path->c_str(), jFile::kBinaryRead, false) != 0) {
          file.Close();
          // The pending key is cleared only after a successful load, so a failed one is tried
          // again on the next update.
          if (LoadGuildMark(m_guildMarkKey.data())) marks.PendingGuildMarkKey.fill(0);
        }
      }
      // Leaving a guild wipes name and key together; an old key could otherwise still match a
      // pending mark.
      if (m_guildId == -1) {
        m_guildName.fill(0);
        m_guildMarkKey.fill(0);
        m_guildMarkVariant = -1;
      }
    }
  }
  // The flag stays up until a named entry is found, so a change is not lost while the list lacks
  // it. Only the name is refreshed here.
  if (connected && marks.GuildNamesChanged != 0) {
    const std::optional<GuildListEntry> entry = FindGuildListEntry(m_guildId);
    if (entry && !entry->name.empty()) {
      StoreGuildText(m_guildName, WideGuildName(*entry));
      marks.GuildNamesChanged = 0;
    }
  }
}

}  // namespace vaelmoor
