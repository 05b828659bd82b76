#include "objects/guild_mark_file.h"

#include <cstring>

#include "device/render_device.h"
#include "gamedata/server_choice_port.h"
#include "net/guild_marks.h"
#include "platform/code_page.h"
#include "tables/j_file.h"

namespace vaelmoor {

namespace {

constexpr int32_t kMarkSide = 16;
constexpr uint32_t kMarkFileMaxBytes = 64 * 1024;

}  // namespace

std::u16string WideGuildName(const GuildListEntry& entry) {
  std::u16string name = MultiByteToWide(ServiceCodePage(), entry.name);
  if (name.size() > kGuildTextChars) name.resize(kGuildTextChars);
  return name;
}

// The whole file, at most kMarkFileMaxBytes; empty when it does not open.
std::vector<uint8_t> ReadGuildMarkFile(const std::u16string& path) {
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

std::optional<std::u16string> GuildMarkPath(std::u16string_view key) {
  const auto path = GuildMarkFilePath(key, GetServerChoicePort().SelectedServerIndex());
  if (!path) return std::nullopt;
  const std::string text = path->generic_string();
  return std::u16string(text.begin(), text.end());  // ASCII by construction
}

// A 16 x 16 image of the decoded mark (nearest pixels), uploaded when there is a device.
std::unique_ptr<jDib16> MakeGuildMarkImage(const ImageArgb& image) {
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
      const uint32_t argb =
          image.At(col * image.width / kMarkSide, row * image.height / kMarkSide) | 0xFF000000u;
      std::memcpy(out + static_cast<size_t>(row) * pitch + static_cast<size_t>(col) * 4, &argb, 4);
    }
  }
  dib->Unlock();
  return dib;
}

}  // namespace vaelmoor
