// Guild marks kept as small bitmap files below UserData/GuildMark, one per guild and server.
#include "stage/my_stage_guild_marks.h"

#include <system_error>

#include "device/render_device.h"
#include "gamedata/server_choice_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/guild_messenger_ids.h"
#include "net/guild_marks.h"
#include "net/login_state.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/image_codec.h"
#include "platform/log_sink.h"
#include "stage/main_thread_post.h"
#include "stage/my_stage.h"

namespace vaelmoor {
namespace {

constexpr int32_t kSide = 16;
constexpr char kFolder[] = "UserData/GuildMark";
constexpr char kPickedCopy[] = "Guild/Test.bmp";
// A picked picture larger than this is refused before decoding.
constexpr uintmax_t kPictureMaxBytes = 8u << 20;

// The colour of a mark value with the low bits 0, as 0x00RRGGBB.
uint32_t ExpandMarkColour(uint16_t v) {
  const uint32_t r = ((v >> 11) & 0x1F) << 3;
  const uint32_t g = ((v >> 5) & 0x3F) << 2;
  const uint32_t b = (v & 0x1F) << 3;
  return r << 16 | g << 8 | b;
}

// The 16 x 16 texture of a mark, its image sizes set; null when no texture can be made. The
// format value 20 (R8G8B8) is held as X8R8G8B8 on the CPU side.
std::unique_ptr<jDib16> MakeMarkImage() {
  auto dib = std::make_unique<jDib16>();
  if (!dib->CreateTexture(nullptr, kSide, kSide, D3DFMT_X8R8G8B8, nullptr, 0) || dib->texture == 0)
    return nullptr;
  // A blank texture's size is its owner's to set, as an image record sets it.
  dib->textureWidth = kSide;
  dib->textureHeight = kSide;
  dib->displayWidth = kSide;
  dib->displayHeight = kSide;
  dib->pixelCount = kSide * kSide;
  return dib;
}

// Row y, column x of the image gets `colour(x, y)`.
template <typename Colour>
void FillMarkImage(jDib16& dib, Colour colour) {
  uint32_t pitch = 0;
  uint8_t* out = dib.Lock(&pitch);
  if (out == nullptr) return;
  for (int32_t y = 0; y < kSide; ++y)
    for (int32_t x = 0; x < kSide; ++x) PutLe32(out + y * pitch + x * 4, colour(x, y));
  dib.Unlock();
}

ImageArgb MarkBitmap(const GuildMarkPixels& mark) {
  ImageArgb image{kSide, kSide, std::vector<uint32_t>(kSide * kSide)};
  for (int32_t y = 0; y < kSide; ++y)
    for (int32_t x = 0; x < kSide; ++x)
      image.pixels[y * kSide + x] = 0xFF000000u | ExpandMarkColour(mark[x * kSide + y]);
  return image;
}

std::filesystem::path MarkFolder() {
  return std::filesystem::path(kFolder);
}

void EnsureMarkFolder() {
  std::error_code error;
  std::filesystem::create_directories(MarkFolder(), error);
}

int32_t ServerIndex() {
  return GetServerChoicePort().SelectedServerIndex();
}

bool FileOpens(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

// The current file of the key: moves the first older file of the guild ("NN_<name>") to it.
void TakeOverOlderFile(const std::u16string& name, const std::filesystem::path& current) {
  for (int32_t n = 0; n < 100; ++n) {
    const auto older = GuildMarkFilePath(MakeGuildMarkKey(n, name), ServerIndex());
    if (!older || !FileOpens(*older)) continue;
    if (*older == current) return;
    std::error_code error;
    std::filesystem::rename(*older, current, error);
    if (error) PlatformLog("guild mark: an older file could not be renamed");
    return;
  }
}

void SetMarkName(MyStage& stage, const std::u16string& key) {
  auto& name = stage.GuildMarks().GuildMarkName;
  name.fill(0);
  for (size_t i = 0; i < key.size() && i + 1 < name.size(); ++i) name[i] = key[i];
}

}  // namespace

bool StoreGuildMark(MyStage& stage, const uint8_t* pixels, uint32_t guildId) {
  if (pixels == nullptr) return false;
  EnsureMarkFolder();
  MyStageGuildMarks& marks = stage.GuildMarks();
  marks.GuildMarkName.fill(0);
  GuildMarkPixels mark{};
  for (size_t i = 0; i < mark.size(); ++i) mark[i] = GetLe16(pixels + 2 * i);
  // A guild the directory does not know has no name part: its mark is not saved.
  std::optional<std::filesystem::path> file;
  std::u16string key;
  if (const auto entry = FindGuildListEntry(static_cast<int32_t>(guildId))) {
    std::u16string name = MultiByteToWide(ServiceCodePage(), entry->name);
    if (name.size() > kGuildTextChars) name.resize(kGuildTextChars);
    key = MakeGuildMarkKey(entry->markPrefix, name);
    file = GuildMarkFilePath(key, ServerIndex());
    if (file) TakeOverOlderFile(name, *file);
  }
  marks.ReceivedGuildMark = MakeMarkImage();
  if (marks.ReceivedGuildMark == nullptr) return false;
  FillMarkImage(*marks.ReceivedGuildMark,
                [&](int32_t x, int32_t y) { return ExpandMarkColour(mark[x * kSide + y]); });
  if (file && WriteFileAtomic(*file, EncodeBmp24(MarkBitmap(mark)))) SetMarkName(stage, key);
  return true;
}

bool LoadGuildMark(MyStage& stage, const std::u16string& key) {
  std::error_code error;
  if (MessengerEnabled.load() == 0 || key.empty() ||
      !std::filesystem::is_directory(MarkFolder(), error))
    return false;
  const auto file = GuildMarkFilePath(key, ServerIndex());
  if (!file || !FileOpens(*file)) {
    // The guild whose card asked for the mark (the messenger keeps it pending until it arrives).
    SendGuildMarkRequest(static_cast<int32_t>(GetMessengerServer().Records().wordsC[3]));
    return false;
  }
  MyStageGuildMarks& marks = stage.GuildMarks();
  marks.LoadedGuildMark = MakeMarkImage();
  if (marks.LoadedGuildMark == nullptr) return false;
  const auto bytes = ReadFileBytes(*file);
  const auto image = bytes ? DecodeImage(*bytes) : std::nullopt;
  if (!image || image->width <= 0 || image->height <= 0) return true;
  const ImageArgb scaled = ScaleBilinear(*image, kSide, kSide);
  FillMarkImage(*marks.LoadedGuildMark, [&](int32_t x, int32_t y) {
    return ExpandMarkColour(QuantiseTo565(scaled.At(x, y)));
  });
  return true;
}

std::optional<GuildMarkPixels> DecodeGuildMarkPicture(const std::filesystem::path& path) {
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kPictureMaxBytes) return std::nullopt;
  const auto bytes = ReadFileBytes(path);
  const auto image = bytes ? DecodeImage(*bytes) : std::nullopt;
  if (!image || image->width <= 0 || image->height <= 0) return std::nullopt;
  const ImageArgb scaled = ScaleBilinear(*image, kSide, kSide);
  GuildMarkPixels mark{};
  for (int32_t y = 0; y < kSide; ++y) {
    for (int32_t x = 0; x < kSide; ++x) {
      const uint32_t c = scaled.At(x, y);
      const uint32_t r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      mark[x * kSide + y] = static_cast<uint16_t>((r & 0xF8) << 8 | (g & 0xFC) << 3 | b >> 3);
    }
  }
  return mark;
}

bool ImportGuildMark(const std::filesystem::path& path) {
  const std::optional<GuildMarkPixels> mark = DecodeGuildMarkPicture(path);
  if (!mark) return false;
  // The worker only decodes: the stage's images are the main thread's.
  PostToMainThread([mark = *mark] {
    if (g_pMyStage != nullptr) ApplyImportedGuildMark(*g_pMyStage, mark);
  });
  return true;
}

void ApplyImportedGuildMark(MyStage& stage, const GuildMarkPixels& mark) {
  EnsureMarkFolder();
  MyStageGuildMarks& marks = stage.GuildMarks();
  marks.ReceivedGuildMark = MakeMarkImage();
  for (size_t i = 0; i < mark.size(); ++i)
    PutLe16(marks.PendingGuildMarkPixels.data() + 2 * i, mark[i]);
  if (marks.ReceivedGuildMark != nullptr)
    FillMarkImage(*marks.ReceivedGuildMark,
                  [&](int32_t x, int32_t y) { return ExpandMarkColour(mark[x * kSide + y]); });
  if (CGUIDialog* guild = FindDialog(kGuildMessengerDialogId);
      guild != nullptr && guild->visible != 0)
    guild->AddStatic(14485, 288, 278, nullptr, 0, 0, nullptr);
  if (!WriteFileAtomic(kPickedCopy, EncodeBmp24(MarkBitmap(mark))))
    PlatformLog("guild mark: the picked picture could not be written");
}

}  // namespace vaelmoor
