/*
 * Drives LoadGuildMark of a local player against a real messenger connection to a loopback server
 * and a mark cache on disk. A mark found on disk becomes the player's image; a missing one makes
 * the call return false and may send a request, which the tests read back from the server. The
 * clock is frozen at 500000 ms, so the retry time passes only when a test moves it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/launch_forms.h"
#include "net/guild_marks.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_settings.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "platform/clock.h"
#include "platform/image_codec.h"
#include "platform/paths.h"
#include "support/loopback_server.h"
#include "support/messenger_frames.h"
#include "support/scratch_dir.h"
#include "support/server_choice_port_fake.h"

namespace vaelmoor {
namespace {

// The local player of guild 44 with a connected messenger; the marks live in a scratch folder.
class MyPlayerGuildTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    ResetObjectsState();
    ResetNetState();
    SetTestClock(500000, LocalTime{});
    MessengerEnabled = 1;
    // This index is the 3 that a test passes to GuildMarkFilePath, so both sides name the same
    // file.
    server_.server_index = 3;
    SetUpLinkCiphers();
    ASSERT_EQ(GetMessengerServer().Connect(0, 100, "127.0.0.1", messenger_.port_text()), 1);
    // Connecting from the client side is not enough: the server must have accepted before a test
    // can count the frames it receives.
    ASSERT_TRUE(messenger_.WaitAccepted(1));
    GetMessengerServer().SetSendAllowed(true);
    player_.m_guildId = 44;
  }
  void TearDown() override {
    GetMessengerServer().SetActive(0);
    GetMessengerServer().Disconnect();
    ClearTestClock();
    ClearPathCache();
    ResetNetState();
  }
  // The requests the messenger has received, once at least `at_least` are there.
  std::vector<std::vector<uint8_t>> Sent(size_t at_least) {
    return test::WaitMessengerFrames(messenger_, at_least);
  }

  test::ServerChoicePortFake server_;
  test::LoopbackServer messenger_;
  jObject_MyPlayer player_;
};

TEST_F(MyPlayerGuildTest, AMissingMarkIsAskedForOncePerRetryTimeOut) {
  EXPECT_FALSE(player_.LoadGuildMark(u""));
  EXPECT_FALSE(player_.LoadGuildMark(u"07_Abc"));
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(player_.LoadGuildMark(u"07_Abc"));
  // The last four bytes carry guild id 44 from SetUp, low byte first.
  const std::vector<uint8_t> request = {0x26, 0x0C, 0, 0, 44, 0, 0, 0};
  std::vector<std::vector<uint8_t>> sent = Sent(1);
  // The first wait can end as soon as one frame is in. The pause gives a surplus request time to
  // arrive before the second count.
  SleepMs(50);
  sent = Sent(1);
  ASSERT_EQ(sent.size(), 1u) << "one request, not one a frame; the empty key sent nothing";
  EXPECT_EQ(sent[0], request);

  // One millisecond short of the retry time, then exactly on it: the two calls together add a
  // single request.
  SetTestClock(500000 + GetNetSettings().guild_mark_retry_ms - 1, LocalTime{});
  player_.LoadGuildMark(u"07_Abc");
  SetTestClock(500000 + GetNetSettings().guild_mark_retry_ms, LocalTime{});
  player_.LoadGuildMark(u"07_Abc");
  sent = Sent(2);
  SleepMs(50);
  EXPECT_EQ(Sent(2).size(), 2u) << "asked again only after the retry time-out";
}

TEST_F(MyPlayerGuildTest, AStoredMarkLoadsAsASixteenSquareAndAClosedMessengerAsksNothing) {
  const auto path = GuildMarkFilePath(u"07_Abc", 3);
  ASSERT_TRUE(path);
  std::filesystem::create_directories(path->parent_path());
  ImageArgb image;
  // Stored at 32 by 32 on purpose, so the display size of 16 checked below cannot simply come from
  // the file.
  image.width = image.height = 32;
  image.pixels.assign(32 * 32, 0xFF112233u);
  const std::vector<uint8_t> bytes = EncodeBmp24(image);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the load reads it.
  std::ofstream(*path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  ClearPathCache();
  ASSERT_TRUE(player_.LoadGuildMark(u"07_Abc"));
  ASSERT_NE(player_.m_guildMark, nullptr);
  EXPECT_EQ(player_.m_guildMark->displayWidth, 16);
  EXPECT_EQ(player_.m_guildMark->displayHeight, 16);

  // The connection stays open and only the flag is cleared. Another key is used so that the mark
  // just loaded cannot answer the call.
  MessengerEnabled = 0;
  EXPECT_FALSE(player_.LoadGuildMark(u"08_Abc"));
  SleepMs(50);
  EXPECT_TRUE(Sent(1).empty());
}

// A test-server start makes the cache folder, replacing a plain file of its name; an ordinary
// start leaves the disk alone.
TEST_F(MyPlayerGuildTest, ATestServerStartMakesTheMarkFolder) {
  const std::filesystem::path folder("UserData/GuildMark");
  std::filesystem::create_directories(folder.parent_path());
  // A plain file takes the folder's name, so creating the folder can succeed only once that file
  // is gone.
  std::ofstream(folder) << "not a folder";
  EXPECT_FALSE(player_.LoadGuildMark(u"07_Abc"));
  EXPECT_FALSE(std::filesystem::is_directory(folder));
  TestServerMode = 1;
  EXPECT_FALSE(player_.LoadGuildMark(u"07_Abc"));
  // Set back before the check, since the global outlives this test. The call above still returns
  // false: the new folder holds no mark.
  TestServerMode = 0;
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
}  // namespace vaelmoor
