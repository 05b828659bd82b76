// Another player's guild name and mark, from the messenger's guild list and the mark files.

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/launch_forms.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "gamedata/server_choice_port.h"
#include "net/guild_marks.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "objects/guild_mark_file.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "platform/image_codec.h"
#include "tables/j_file.h"

namespace vaelmoor {

// Returns true only when m_guildMark has been replaced. Every false return leaves the previous
// image in place, so a failed load never blanks a mark that is already shown.
bool jObject_Player::LoadGuildMark(const char16_t* key) {
  if (GetGuildMarkState().GuildMarksEnabled == 0 || key == nullptr || key[0] == 0) return false;
  // A test-server start makes sure the cache folder is there.
  if (TestServerMode == 1) EnsureGuildMarkFolder();
  const std::optional<std::u16string> path = GuildMarkPath(key);
  if (!path) return false;
  const std::vector<uint8_t> bytes = ReadGuildMarkFile(*path);
  // With no bytes to decode, the mark is requested by m_guildId and this call gives up. The image
  // comes with a later call, such as the pending-key branch of UpdateGuild.
  if (bytes.empty()) {
    SendGuildMarkRequest(m_guildId);
    return false;
  }
  const std::optional<ImageArgb> image = DecodeBmp(bytes);
  // A file that is there but no bitmap is not asked for again: the messenger wrote it.
  if (!image || image->width <= 0 || image->height <= 0) return false;
  m_guildMark = MakeGuildMarkImage(*image);
  return true;
}

void jObject_Player::UpdateGuild() {
  GuildMarkState& marks = GetGuildMarkState();
  if (marks.GuildMarksEnabled == 0 || MessengerEnabled.load() == 0 ||
      !GetMessengerServer().IsActive())
    return;
  // An empty name means the guild lookup is still to be done. The name is stored only once it is
  // non-empty, so until then each call searches the list again. An id of -1 goes to the other
  // branch, which clears the guild fields.
  if (m_guildName[0] == 0 && m_guildId >= 0) {
    const std::optional<GuildListEntry> entry = FindGuildListEntry(m_guildId);
    if (entry) {
      const std::u16string name = WideGuildName(*entry);
      if (!name.empty()) {
        StoreGuildText(m_guildName, name);
        StoreGuildText(m_guildMarkKey, MakeGuildMarkKey(entry->markPrefix, name));
        m_guildMarkVariant = entry->markVersion;
        LoadGuildMark(m_guildMarkKey.data());
      }
    }
  } else {
    const std::u16string_view key = GuildTextView(m_guildMarkKey);
    // The emptiness test matters because two empty keys would compare equal.
    if (!key.empty() && key == GuildTextView(marks.PendingGuildMarkKey)) {
      const std::optional<std::u16string> path = GuildMarkPath(key);
      jFile file;
      // Opening the file only probes that it can be read, and it is closed again before
      // LoadGuildMark reads it. If the probe fails, the pending key stays set and the next call
      // tries again.
      if (path && file.OpenChecked(path->c_str(), jFile::kBinaryRead, false) != 0) {
        file.Close();
        LoadGuildMark(m_guildMarkKey.data());
        marks.PendingGuildMarkKey.fill(0);
      }
    }
    if (m_guildId == -1) {
      m_guildName.fill(0);
      m_guildMarkKey.fill(0);
      m_guildMarkVariant = -1;
    }
  }
  if (marks.GuildNamesChanged != 0) {
    const std::optional<GuildListEntry> entry = FindGuildListEntry(m_guildId);
    if (entry) {
      const std::u16string name = WideGuildName(*entry);
      if (!name.empty()) {
        StoreGuildText(m_guildName, name);
        marks.GuildNamesChanged = 0;
      }
    }
  }
}

}  // namespace vaelmoor
