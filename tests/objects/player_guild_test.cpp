/*
 * Checks how a character takes its guild's name, mark key and mark picture from the messenger's
 * guild directory. Tests write raw records into that directory and call UpdateGuild, which looks
 * the guild up by id and fills the character's fields. Pictures are BMP files found through the
 * key and the server index, and shared flags announce a newly stored mark or changed names. The
 * messenger, the guild mark state and the path cache are global, so the fixture resets them around
 * each test and deletes the files it wrote.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/jdib16.h"
#include "device/render_device.h"
#include "net/guild_marks.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "platform/gl_recording_graphics.h"
#include "platform/image_codec.h"
#include "platform/paths.h"
#include "support/scratch_dir.h"
#include "support/server_choice_port_fake.h"

namespace vaelmoor {
namespace {

// The marks are files under UserData/ in the working folder: a scratch folder's.
class PlayerGuildTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetObjectsState();
    ResetNetState();
    MessengerEnabled = 1;
    GetMessengerServer().SetActive(1);
    list().assign(kGuildListRecords * kGuildListRecordSize, 0);
    // Zero is a usable guild id, as one test below shows, so unused records are marked with all
    // bits set instead of being left at zero.
    for (int32_t i = 0; i < kGuildListRecords; ++i) PutLe32(Record(i), 0xFFFFFFFFu);
    server_.server_index = 4;
  }
  void TearDown() override {
    GetMessengerServer().SetActive(0);
    list().clear();
    std::error_code ec;
    // The error code overload keeps a file that is already gone from throwing during clean-up.
    for (const auto& f : written_) std::filesystem::remove(f, ec);
    ClearPathCache();
    ResetNetState();
  }
  static std::vector<uint8_t>& list() { return GetMessengerServer().Records().guildDirectory; }
  static uint8_t* Record(int32_t i) { return list().data() + i * kGuildListRecordSize; }
  // Writes one directory record: id at byte 0, a 40-byte name at 4, version at 44 and key prefix
  // at 48, with numbers in little-endian order. The name must be shorter than 40 bytes to keep its
  // closing zero.
  static void Guild(int32_t slot, int32_t id, const char* name, int32_t version, int8_t prefix) {
    uint8_t* r = Record(slot);
    PutLe32(r, static_cast<uint32_t>(id));
    std::memset(r + 4, 0, 40);
    std::memcpy(r + 4, name, std::strlen(name));
    PutLe32(r + 44, static_cast<uint32_t>(version));
    r[48] = static_cast<uint8_t>(prefix);
  }
  // A 2 x 2 mark stored as the messenger would store it.
  void WriteMark(std::u16string_view key) {
    const auto path = GuildMarkFilePath(key, server_.server_index);
    ASSERT_TRUE(path);
    std::filesystem::create_directories(path->parent_path());
    ImageArgb image;
    image.width = image.height = 2;
    image.pixels.assign(4, 0xFF112233u);
    const std::vector<uint8_t> bytes = EncodeBmp24(image);
    std::ofstream(*path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    written_.push_back(*path);
    // Earlier updates may have looked for the mark before it existed; dropping the cached paths
    // lets the new file be found.
    ClearPathCache();
  }
  // Reads up to the first zero, so the field must be terminated and shows at most 19 characters.
  static std::u16string Text(const std::array<char16_t, 20>& field) { return field.data(); }

  test::ServerChoicePortFake server_;
  std::vector<std::filesystem::path> written_;
};

TEST_F(PlayerGuildTest, TheGuildListFillsNameKeyAndVersion) {
  // Slot 5 rather than 0, so the record has to be found by its id and not by its place. Prefix 3
  // becomes two digits in the key: 03_Wolves.
  Guild(5, 12, "Wolves", 9, 3);
  jObject_Player p;
  p.m_guildId = 12;
  p.UpdateGuild();
  EXPECT_EQ(Text(p.m_guildName), u"Wolves");
  EXPECT_EQ(Text(p.m_guildMarkKey), u"03_Wolves");
  EXPECT_EQ(p.m_guildMarkVariant, 9);
  EXPECT_EQ(p.m_guildMark, nullptr) << "no mark file yet";

  p.m_guildId = -1;
  p.UpdateGuild();
  EXPECT_EQ(Text(p.m_guildName), u"");
  EXPECT_EQ(Text(p.m_guildMarkKey), u"");
  EXPECT_EQ(p.m_guildMarkVariant, -1);
}

TEST_F(PlayerGuildTest, AnEmptyNameOrAnUnknownGuildSetsNothing) {
  Guild(0, 0, "", 4, 1);
  jObject_Player p;
  p.m_guildId = 0;
  // Two rounds show that a record with an empty name leaves the fields empty however often it is
  // looked up.
  for (int i = 0; i < 2; ++i) {
    p.UpdateGuild();
    EXPECT_EQ(Text(p.m_guildName), u"");
    EXPECT_EQ(Text(p.m_guildMarkKey), u"");
    EXPECT_EQ(p.m_guildMarkVariant, -1);
  }
  Guild(0, 0, "Late", 4, 1);  // the lookup runs again on the next tick
  p.UpdateGuild();
  EXPECT_EQ(Text(p.m_guildName), u"Late");
}

TEST_F(PlayerGuildTest, WithoutTheMessengerNoGuildAppears) {
  Guild(0, 12, "Wolves", 9, 3);
  // Each pass fails exactly one of the two conditions: first the messenger is disabled with its
  // link active, then enabled with the link inactive.
  for (const bool enabled : {false, true}) {
    MessengerEnabled = enabled ? 1 : 0;
    GetMessengerServer().SetActive(enabled ? 0 : 1);
    jObject_Player p;
    p.m_guildId = 12;
    p.UpdateGuild();
    EXPECT_EQ(Text(p.m_guildName), u"") << (enabled ? "link inactive" : "messenger disabled");
  }
}

// With guild marks switched off neither kind of character looks its guild up.
TEST_F(PlayerGuildTest, WithGuildMarksOffNoCharacterTakesItsGuild) {
  Guild(0, 12, "Wolves", 9, 3);
  GetGuildMarkState().GuildMarksEnabled = 0;
  jObject_Player other;
  other.m_guildId = 12;
  other.UpdateGuild();
  jObject_MyPlayer own;
  own.m_guildId = 12;
  own.UpdateGuild();
  EXPECT_EQ(Text(other.m_guildName), u"");
  EXPECT_EQ(Text(own.m_guildName), u"");
  GetGuildMarkState().GuildMarksEnabled = 1;
  // The same two objects succeed once the switch is on, so the earlier skipped lookups left
  // nothing behind that blocks a later one.
  other.UpdateGuild();
  own.UpdateGuild();
  EXPECT_EQ(Text(other.m_guildName), u"Wolves");
  EXPECT_EQ(Text(own.m_guildName), u"Wolves");
}

// On a test-server start another character's mark load makes the cache folder too, replacing a
// plain file of its name; an ordinary start leaves the disk alone.
TEST_F(PlayerGuildTest, ATestServerStartMakesTheMarkFolderForAnotherCharacter) {
  Guild(0, 12, "Wolves", 9, 3);
  const std::filesystem::path folder("UserData/GuildMark");
  std::filesystem::create_directories(folder.parent_path());
  std::ofstream(folder) << "not a folder";
  // Mode 0 has to run first: it must leave the plain file alone, and mode 1 then replaces that
  // file with a folder.
  for (const int mode : {0, 1}) {
    TestServerMode = mode;
    jObject_Player p;
    p.m_guildId = 12;
    p.UpdateGuild();
    // Put back at once, since this global would otherwise stay on for later tests.
    TestServerMode = 0;
    EXPECT_EQ(Text(p.m_guildMarkKey), u"03_Wolves");
    EXPECT_EQ(std::filesystem::is_directory(folder), mode == 1) << "test server " << mode;
  }
}

TEST_F(PlayerGuildTest, LongNamesAreCutToWhatTheFieldsHold) {
  Guild(0, 3, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1, 7);
  jObject_Player p;
  p.m_guildId = 3;
  p.UpdateGuild();
  // Both fields hold 19 characters and a closing zero. The key spends three of them on 07_, which
  // leaves room for 16 letters of the name.
  EXPECT_EQ(Text(p.m_guildName), u"ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(Text(p.m_guildMarkKey), u"07_ABCDEFGHIJKLMNOP");
}

TEST_F(PlayerGuildTest, ThePendingMarkIsLoadedByTheFirstCharacterOfItsGuild) {
  Guild(0, 12, "Wolves", 9, 3);
  jObject_Player first;
  jObject_Player second;
  // Both characters look the guild up before the file exists. The missing picture is not tried
  // again by itself, so later only the pending key causes a load.
  for (jObject_Player* p : {&first, &second}) {
    p->m_guildId = 12;
    p->UpdateGuild();
    ASSERT_EQ(p->m_guildMark, nullptr);
  }
  WriteMark(u"03_Wolves");
  const std::u16string key = u"03_Wolves";
  std::copy(key.begin(), key.end(), GetGuildMarkState().PendingGuildMarkKey.begin());
  first.UpdateGuild();
  second.UpdateGuild();
  ASSERT_NE(first.m_guildMark, nullptr);
  EXPECT_EQ(first.m_guildMark->displayWidth, 16);
  // Taking the pending key also clears it, so one announcement leads to one load.
  EXPECT_EQ(GetGuildMarkState().PendingGuildMarkKey[0], 0) << "emptied by the first";
  EXPECT_EQ(second.m_guildMark, nullptr) << "the second does not reload";
}

TEST_F(PlayerGuildTest, ALoadedMarkFillsEveryRowOfItsTexture) {
  CRenderDevice device;
  ASSERT_TRUE(
      device.CreateOn(std::make_unique<RecordingGraphics>(GetScreenWidth(), GetScreenHeight()),
                      nullptr, GetScreenWidth(), GetScreenHeight(), true));
  g_pRenderDevice = &device;
  // Top row red, bottom row blue.
  const auto path = GuildMarkFilePath(u"03_Wolves", server_.server_index);
  ASSERT_TRUE(path);
  std::filesystem::create_directories(path->parent_path());
  ImageArgb image{2, 2, {0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu}};
  const std::vector<uint8_t> bytes = EncodeBmp24(image);
  std::ofstream(*path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  written_.push_back(*path);
  ClearPathCache();
  jObject_Player p;
  p.m_guildId = 12;
  EXPECT_TRUE(p.LoadGuildMark(u"03_Wolves"));
  ASSERT_NE(p.m_guildMark, nullptr);
  uint32_t pitch = 0;
  const uint8_t* pixels = p.m_guildMark->Lock(&pitch);
  ASSERT_NE(pixels, nullptr);
  // The 2 x 2 picture is enlarged to 16 x 16 at four bytes a pixel, hence 64 bytes a row. Row 0
  // must be red and row 15 blue, which shows that the picture reaches the last row. The mask
  // leaves the alpha byte out of the comparison.
  EXPECT_EQ(pitch, 64u);
  EXPECT_EQ(GetLe32(pixels) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(GetLe32(pixels + 15 * pitch) & 0xFFFFFF, 0x0000FFu);
  p.m_guildMark->Unlock();
  // The texture is released while the global still points at a live device; the pointer is then
  // cleared because the device is local to this test.
  p.m_guildMark.reset();
  g_pRenderDevice = nullptr;
}

TEST_F(PlayerGuildTest, ChangedNamesGoToTheFirstCharacterWithANamedRecord) {
  Guild(0, 12, "Wolves", 9, 3);
  jObject_Player stranger;
  stranger.m_guildId = 40;  // not in the list
  jObject_Player member;
  member.m_guildId = 12;
  member.UpdateGuild();
  Guild(0, 12, "Bears", 9, 3);
  GetGuildMarkState().GuildNamesChanged = 1;
  stranger.UpdateGuild();
  // A character whose guild is not in the list leaves the flag up for the next one; the first that
  // finds a named record takes the new name and lowers it.
  EXPECT_EQ(GetGuildMarkState().GuildNamesChanged, 1);
  member.UpdateGuild();
  EXPECT_EQ(Text(member.m_guildName), u"Bears");
  EXPECT_EQ(Text(member.m_guildMarkKey), u"03_Wolves") << "the key and mark stay";
  EXPECT_EQ(GetGuildMarkState().GuildNamesChanged, 0);
}

}  // namespace
}  // namespace vaelmoor
