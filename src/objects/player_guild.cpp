// Another player's guild name and mark, from the messenger's guild list and the mark files.

#include <algorithm>
#include <cstring>
#include <vector>

#include "device/jdib16.h"
#include "device/render_device.h"
#include "gamedata/server_choice_port.h"
#include "net/guild_marks.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "objects/player_object.h"
#include "platform/code_page.h"
#include "platform/image_codec.h"
#include "tables/j_file.h"

namespace vaelmoor {

namespace {

constexpr int32_t kMarkSide = 16;
constexpr uint32_t kMarkFileMaxBytes = 64 * 1024;

// The list's name as wide text, cut to what the character's field holds.
std::u16string WideGuildName(const GuildListEntry& entry) {
  std::u16string name = MultiByteToWide(ServiceCodePage(), entry.name);
  if (name.size() > kGuildTextChars) name.resize(kGuildTextChars);
  return name;
}

template <size_t N>
void Store(std::array<char16_t, N>& field, std::u16string_view text) {
  field.fill(0);
  std::copy_n(text.begin(), std::min(text.size(), N - 1), field.begin());
}

template <size_t N>
std::u16string_view View(const std::array<char16_t, N>& field) {
  return std::u16string_view(field.data());
}

// The whole file, at most kMarkFileMaxBytes; empty when it does not open.
std::vector<uint8_t> ReadMarkFile(const std::u16string& path) {
  jFile file;
  std::vector<uint8_t> bytes;
  if (file.OpenChecked(path.c_str(), jFile::kBinaryRead, false) == 0) return bytes;
  uint8_t chunk[4096];
  uint32_t got = 0;
  while (bytes.size() < kMarkFileMaxBytes && file.Read(chunk, sizeof(chunk), &got) && got > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  file.Close();
  if (bytes.empty()) bytes.push_back(0);  // opened: an empty file still counts as there
  return bytes;
}

std::optional<std::u16string> MarkPath(std::u16string_view key) {
  const auto path = GuildMarkFilePath(key, GetServerChoicePort().SelectedServerIndex());
  if (!path) return std::nullopt;
  const std::string text = path->generic_string();
  return std::u16string(text.begin(), text.end());  // ASCII by construction
}

// A 16 x 16 image of the decoded mark (nearest pixels), uploaded when there is a device.
std::unique_ptr<jDib16> MarkImage(const ImageArgb& image) {
  auto dib = std::make_unique<jDib16>();
  dib->displayWidth = kMarkSide;
  dib->displayHeight = kMarkSide;
  if (!dib->CreateTexture(&dib->texture, kMarkSide, kMarkSide, D3DFMT_A8R8G8B8, nullptr, 0))
    return dib;
  // A blank texture's size is its owner's to set; without it the rows fall on one another and
  // the upload has nothing to send.
  dib->textureWidth = kMarkSide;
  dib->textureHeight = kMarkSide;
  uint32_t pitch = 0;
  uint8_t* out = dib->Lock(&pitch);
  if (out == nullptr) return dib;
  for (int32_t row = 0; row < kMarkSide; ++row) {
    for (int32_t col = 0; col < kMarkSide; ++col) {
      const uint32_t argb = image.At(col * image.width / kMarkSide, row * image.height / kMarkSide);
      std::memcpy(out + static_cast<size_t>(row) * pitch + static_cast<size_t>(col) * 4, &argb, 4);
    }
  }
  dib->Unlock();
  return dib;
}

}  // namespace

bool jObject_Player::LoadGuildMark(const char16_t* key) {
  const std::optional<std::u16string> path = key != nullptr ? MarkPath(key) : std::nullopt;
  const std::vector<uint8_t> bytes = path ? ReadMarkFile(*path) : std::vector<uint8_t>{};
  if (bytes.empty()) {
    SendGuildMarkRequest(m_guildId);
    return false;
  }
  const std::optional<ImageArgb> image = DecodeBmp(bytes);
  // A file that is there but no bitmap is not asked for again: the messenger wrote it.
  if (!image || image->width <= 0 || image->height <= 0) return false;
  m_guildMark = MarkImage(*image);
  return true;
}

void jObject_Player::UpdateGuild() {
  if (MessengerEnabled.load() == 0 || !GetMessengerServer().IsActive()) return;
  GuildMarkState& marks = GetGuildMarkState();
  if (m_guildName[0] == 0 && m_guildId >= 0) {
    const std::optional<GuildListEntry> entry = FindGuildListEntry(m_guildId);
    if (entry) {
      const std::u16string name = WideGuildName(*entry);
      if (!name.empty()) {
        Store(m_guildName, name);
        Store(m_guildMarkKey, MakeGuildMarkKey(entry->markPrefix, name));
        m_guildMarkVariant = entry->markVersion;
        LoadGuildMark(m_guildMarkKey.data());
      }
    }
  } else {
    const std::u16string_view key = View(m_guildMarkKey);
    if (!key.empty() && key == View(marks.PendingGuildMarkKey)) {
      const std::optional<std::u16string> path = MarkPath(key);
      jFile file;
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
        Store(m_guildName, name);
        marks.GuildNamesChanged = 0;
      }
    }
  }
}

}  // namespace vaelmoor
