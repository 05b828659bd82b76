// Guild marks as bitmap files: a received mark saved under its guild's name part, a listed
// guild's mark loaded (or asked for), and a picked picture made into a mark.
#include "stage/my_stage_guild_marks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "core/screen_size.h"
#include "device/render_device.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_state.h"
#include "gui/guild_messenger_ids.h"
#include "net/guild_marks.h"
#include "net/login_state.h"
#include "net/messenger_records.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/file_io.h"
#include "platform/image_codec.h"
#include "platform/paths.h"
#include "platform/window_system.h"
#include "stage/my_stage.h"
#include "stage_test_fixture.h"
#include "support/loopback_server.h"
#include "support/messenger_frames.h"
#include "support/server_choice_port_fake.h"

namespace vaelmoor::test {
namespace {

namespace fs = std::filesystem;

// Fixture that gives each test a real window and render device, so marks can become textures, plus
// a guild directory to fill. The loopback messenger server stays unconnected unless a test calls
// ConnectMessenger.
class GuildMarksTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ResetGuiState();
    window_ = CreateSdlWindow();
    ASSERT_NE(window_, nullptr);
    ASSERT_TRUE(window_->Create("marks", 0, 0, GetScreenWidth(), GetScreenHeight(), true));
    ASSERT_TRUE(device_.Create(window_.get(), GetScreenWidth(), GetScreenHeight(), true));
    g_pRenderDevice = &device_;
    MessengerEnabled = 1;
    // Every slot gets the id 0xFFFFFFFF rather than 0, so only slots filled through Guild() carry
    // an id that the tests look up.
    directory().assign(kGuildListRecords * kGuildListRecordSize, 0);
    for (int32_t i = 0; i < kGuildListRecords; ++i)
      PutLe32(directory().data() + i * kGuildListRecordSize, 0xFFFFFFFFu);
    // The mark files expected below end in this number, as in 07_Abc_2.bmp.
    server_.server_index = 2;
  }
  // The global device pointer is cleared here because device_ is a fixture member and dies after
  // this call. The marks are dropped before that, while the device still exists, and the base
  // teardown comes last because stage_ is used above it.
  void TearDown() override {
    GetMessengerServer().SetActive(0);
    GetMessengerServer().Disconnect();
    directory().clear();
    stage_->GuildMarks() = {};
    GUIManager.dialogList.RemoveAll();
    g_pRenderDevice = nullptr;
    ClearPathCache();
    ResetNetState();
    ResetGuiState();
    StageTest::TearDown();
  }
  static std::vector<uint8_t>& directory() { return GetMessengerServer().Records().guildDirectory; }
  // Fills one directory record: little-endian id at byte 0, 40 name bytes at 4, signed prefix at
  // 48. The name must be shorter than 40 bytes to keep a terminating zero, and slot must be below
  // kGuildListRecords.
  static void Guild(int32_t slot, uint32_t id, const char* name, int8_t prefix) {
    uint8_t* r = directory().data() + slot * kGuildListRecordSize;
    PutLe32(r, id);
    std::memset(r + 4, 0, 40);
    std::memcpy(r + 4, name, std::strlen(name));
    r[48] = static_cast<uint8_t>(prefix);
  }
  static void WriteBmp(const fs::path& path, uint32_t argb, int32_t side = 2) {
    ImageArgb image{side, side, std::vector<uint32_t>(side * side, argb)};
    ASSERT_TRUE(WriteFileAtomic(path, EncodeBmp24(image)));
  }
  // Uses EXPECT because ASSERT cannot return from a function with a result. A failed read or
  // decode is recorded and yields a default ImageArgb.
  static ImageArgb ReadBmp(const fs::path& path) {
    const auto bytes = ReadFileBytes(path);
    EXPECT_TRUE(bytes);
    const auto image = bytes ? DecodeBmp(*bytes) : std::nullopt;
    EXPECT_TRUE(image);
    return image.value_or(ImageArgb{});
  }
  // The texture word of an image at (x, y).
  static uint32_t TexturePixel(jDib16& dib, int32_t x, int32_t y) {
    uint32_t pitch = 0;
    const uint8_t* p = dib.Lock(&pitch);
    EXPECT_NE(p, nullptr);
    // Pitch is the byte length of a row and may exceed width * 4, so the row offset must come from
    // it. Pixel (3, 7) lies at 7 * pitch + 12.
    const uint32_t v = p != nullptr ? GetLe32(p + y * pitch + x * 4) : 0;
    dib.Unlock();
    return v;
  }
  void ConnectMessenger() {
    SetUpLinkCiphers();
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger_.port_text()), 1);
    ASSERT_TRUE(messenger_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
  }
  // Waits for at_least frames but can come back with fewer, which lets a test ask for one too many
  // to show that nothing more was sent.
  std::vector<std::vector<uint8_t>> MessengerSent(size_t at_least) {
    return test::WaitMessengerFrames(messenger_, at_least);
  }

  // Declared before device_, which is created on this window, so the device is destroyed first.
  std::unique_ptr<PlatformWindow> window_;
  CRenderDevice device_;
  ServerChoicePortFake server_;
  LoopbackServer messenger_;
};

// Value 0 (column 0, row 0) red, value 1 (column 0, row 1) green, value 16 (column 1, row 0)
// blue, the rest white.
std::vector<uint8_t> MarkPixels() {
  // 256 little-endian 5-6-5 words stored by column: the pixel at (x, y) is value x * 16 + y. Value
  // 16, at byte 32, is therefore (1, 0).
  std::vector<uint8_t> pixels(512);
  for (size_t i = 0; i < 256; ++i) PutLe16(pixels.data() + 2 * i, 0xFFFF);
  PutLe16(pixels.data(), 0xF800);
  PutLe16(pixels.data() + 2, 0x07E0);
  PutLe16(pixels.data() + 32, 0x001F);
  return pixels;
}

TEST_F(GuildMarksTest, AReceivedMarkTakesOverTheGuildsOlderFileAndIsSavedColumnByColumn) {
  Guild(9, 44, "Abc", 7);
  const fs::path older = "UserData/GuildMark/05_Abc_2.bmp";
  // The older file is 2x2, so the 16x16 size checked later shows that its content was replaced and
  // not merely renamed.
  WriteBmp(older, 0xFF123456);
  const std::vector<uint8_t> pixels = MarkPixels();
  ASSERT_TRUE(StoreGuildMark(*stage_, pixels.data(), 44));
  const fs::path saved = "UserData/GuildMark/07_Abc_2.bmp";
  EXPECT_FALSE(fs::exists(older)) << "moved to the current name";
  ASSERT_TRUE(fs::exists(saved));
  const auto bytes = ReadFileBytes(saved);
  // The bit count is a two-byte field at offset 28 of a BMP, so the file must reach past byte 29
  // before it is read.
  ASSERT_TRUE(bytes && bytes->size() > 30);
  EXPECT_EQ(GetLe16(bytes->data() + 28), 24u) << "24-bit";
  const ImageArgb image = ReadBmp(saved);
  ASSERT_EQ(image.width, 16);
  ASSERT_EQ(image.height, 16);
  EXPECT_EQ(image.At(0, 0) & 0xFFFFFF, 0xF80000u) << "0xF800 reads (248, 0, 0)";
  EXPECT_EQ(image.At(0, 1) & 0xFFFFFF, 0x00FC00u) << "value 1 is row 1 of column 0";
  EXPECT_EQ(image.At(1, 0) & 0xFFFFFF, 0x0000F8u) << "value 16 is column 1";
  // White does not widen to 0xFF: 31 << 3 is 0xF8 and 63 << 2 is 0xFC, with the low bits left at
  // zero.
  EXPECT_EQ(image.At(5, 5) & 0xFFFFFF, 0xF8FCF8u);
  EXPECT_EQ(std::u16string(stage_->GuildMarks().GuildMarkName.data()), u"07_Abc");
  jDib16* mark = stage_->GuildMarks().ReceivedGuildMark.get();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->displayWidth, 16);
  EXPECT_EQ(mark->pixelCount, 256u);
  // The texture word carries a zero top byte, unlike the opaque ARGB values given to WriteBmp.
  EXPECT_EQ(TexturePixel(*mark, 0, 0), 0x00F80000u);
  EXPECT_EQ(TexturePixel(*mark, 1, 0), 0x000000F8u);
}

TEST_F(GuildMarksTest, TheMessengersMarkAnswerIsStoredByTheStage) {
  Guild(0, 44, "Abc", 7);
  // 8 header bytes and 512 pixel bytes: message number at 0, guild id at 4, pixels from 8.
  std::vector<uint8_t> message(520);
  PutLe16(message.data(), 3111);
  PutLe32(message.data() + 4, 44);
  const std::vector<uint8_t> pixels = MarkPixels();
  std::copy(pixels.begin(), pixels.end(), message.begin() + 8);
  GetMessengerServer().SetActive(1);
  GetMessengerServer().OnMessage(3111, message.data(), static_cast<int32_t>(message.size()));
  ASSERT_TRUE(fs::exists("UserData/GuildMark/07_Abc_2.bmp"));
  EXPECT_EQ(ReadBmp("UserData/GuildMark/07_Abc_2.bmp").At(0, 0) & 0xFFFFFF, 0xF80000u);
  // A short message is read as zeros beyond its end: a black mark, no read past it.
  GetMessengerServer().OnMessage(3111, message.data(), 8);
  EXPECT_EQ(ReadBmp("UserData/GuildMark/07_Abc_2.bmp").At(0, 0) & 0xFFFFFF, 0u);
}

TEST_F(GuildMarksTest, AGuildNameNeverLeavesTheMarkFolderAndAnUnknownGuildSavesNoFile) {
  Guild(0, 3, "../../etc", 1);
  const std::vector<uint8_t> pixels = MarkPixels();
  ASSERT_TRUE(StoreGuildMark(*stage_, pixels.data(), 3));
  std::vector<fs::path> files;
  for (const auto& e : fs::recursive_directory_iterator("."))
    if (e.is_regular_file()) files.push_back(e.path().lexically_normal());
  // The walk covers the whole working directory, so a file written elsewhere in it would fail
  // either this count or the parent check.
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].parent_path(), fs::path("UserData/GuildMark"));
  EXPECT_EQ(files[0].filename().string().find(".."), std::string::npos);
  const std::u16string name(stage_->GuildMarks().GuildMarkName.data());
  // Only the file name is altered; the name kept in the stage holds the guild's text unchanged.
  EXPECT_EQ(name, u"01_../../etc");
  // An id the directory does not hold: the image is kept, no file and no name.
  fs::remove(files[0]);
  ASSERT_TRUE(StoreGuildMark(*stage_, pixels.data(), 77));
  EXPECT_TRUE(fs::is_empty("UserData/GuildMark"));
  // The previous call left a name here, so this also shows that an unknown id clears it.
  EXPECT_EQ(stage_->GuildMarks().GuildMarkName[0], 0);
  EXPECT_NE(stage_->GuildMarks().ReceivedGuildMark, nullptr);
}

TEST_F(GuildMarksTest, WithoutATextureTheStoreFailsAndKeepsNoImage) {
  Guild(9, 44, "Abc", 7);
  g_pRenderDevice = nullptr;
  const std::vector<uint8_t> pixels = MarkPixels();
  EXPECT_FALSE(StoreGuildMark(*stage_, pixels.data(), 44));
  EXPECT_EQ(stage_->GuildMarks().ReceivedGuildMark, nullptr);
  // The guild is in the directory, so it is the missing texture that keeps the file from being
  // written.
  EXPECT_FALSE(fs::exists("UserData/GuildMark/07_Abc_2.bmp"));
}

TEST_F(GuildMarksTest, AMissingMarkFileIsAskedForOnceAndAStoredOneIsLoaded) {
  ConnectMessenger();
  fs::create_directories("UserData/GuildMark");
  // The guild card's lookup leaves the guild it asks the mark of pending.
  GetMessengerServer().Records().wordsC[3] = 0x1234;
  EXPECT_FALSE(LoadGuildMark(*stage_, u""));
  EXPECT_FALSE(LoadGuildMark(*stage_, u"07_Abc"));
  const auto sent = MessengerSent(1);
  ASSERT_EQ(sent.size(), 1u);
  // 0x0C26 is message 3110, followed by two zero bytes and the pending guild id 0x1234 as a
  // little-endian 32-bit value. Being the only frame, it also shows that the empty name asked for
  // nothing.
  const std::vector<uint8_t> request = {0x26, 0x0C, 0, 0, 0x34, 0x12, 0, 0};
  EXPECT_EQ(sent[0], request);
  EXPECT_EQ(stage_->GuildMarks().LoadedGuildMark, nullptr);

  WriteBmp("UserData/GuildMark/07_Abc_2.bmp", 0xFFF80000, 16);
  // The file appeared after the earlier lookup had missed it, so cached path results are dropped
  // before trying again.
  ClearPathCache();
  ASSERT_TRUE(LoadGuildMark(*stage_, u"07_Abc"));
  jDib16* loaded = stage_->GuildMarks().LoadedGuildMark.get();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(TexturePixel(*loaded, 3, 7), 0x00F80000u);
  // A closed messenger loads nothing and asks nothing.
  MessengerEnabled = 0;
  EXPECT_FALSE(LoadGuildMark(*stage_, u"08_Abc"));
  // Waiting for a second frame gives a stray request time to arrive; the count stays at the one
  // sent earlier.
  EXPECT_EQ(MessengerSent(2).size(), 1u);
  // The records belong to the shared messenger server, not the fixture, so the pending id is put
  // back by hand.
  GetMessengerServer().Records().wordsC[3] = 0xFFFFFFFFu;
}

TEST_F(GuildMarksTest, APickedPictureBecomesThePendingMarkAndTheTestCopy) {
  WriteBmp("picked.bmp", 0xFF00FF00, 32);
  const auto mark = DecodeGuildMarkPicture("picked.bmp");
  ASSERT_TRUE(mark);
  // The 32x32 picture is reduced to 256 values, and full green becomes 63 << 5 = 0x07E0. Index 255
  // is the last one, column 15, row 15.
  EXPECT_EQ((*mark)[0], 0x07E0);
  EXPECT_EQ((*mark)[255], 0x07E0);
  EXPECT_FALSE(DecodeGuildMarkPicture("missing.bmp"));
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // decoder reads it.
  std::ofstream("junk.bmp") << "not a picture";
  EXPECT_FALSE(DecodeGuildMarkPicture("junk.bmp"));

  CGUIDialog guild;
  guild.id = kGuildMessengerDialogId;
  guild.visible = 1;
  // The list holds a pointer to a local dialog, so it must be emptied before the test body ends;
  // TearDown would run after the dialog is gone.
  GUIManager.dialogList.Add(&guild);
  ApplyImportedGuildMark(*stage_, *mark);
  EXPECT_EQ(GetLe16(stage_->GuildMarks().PendingGuildMarkPixels.data()), 0x07E0);
  EXPECT_NE(guild.GetControl(14485, kGuiStatic), nullptr);
  ASSERT_NE(stage_->GuildMarks().ReceivedGuildMark, nullptr);
  // The pending pixels stay 5-6-5, while the texture and the test copy hold the widened green, 63
  // << 2 = 0xFC.
  EXPECT_EQ(TexturePixel(*stage_->GuildMarks().ReceivedGuildMark, 4, 4), 0x0000FC00u);
  const ImageArgb copy = ReadBmp("Guild/Test.bmp");
  ASSERT_EQ(copy.width, 16);
  EXPECT_EQ(copy.At(2, 2) & 0xFFFFFF, 0x00FC00u);
  GUIManager.dialogList.RemoveAll();
}

}  // namespace
}  // namespace vaelmoor::test
