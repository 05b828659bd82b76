// The sample world's messenger role against the client's own messenger link and dispatcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/launch_forms.h"
#include "gui/gui_services.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/messenger_own_state_port.h"
#include "net/messenger_port.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/socket_tcp.h"
#include "support/messenger_own_state_port_fake.h"
#include "support/messenger_port_fake.h"
#include "support/string_table_fixture.h"
#include "world/messenger_test_server.h"

namespace vaelmoor::world {
namespace {

int Lines(const CNoticeLines& lines) {
  int n = 0;
  for (int32_t slot = 0; slot < CNoticeLines::kSlots; ++slot)
    if (const char16_t* t = lines.GetLine(slot); t != nullptr && t[0] != 0) ++n;
  return n;
}

class MessengerRoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetNetState();
    ResetGuiState();
    SetUpLinkCiphers();
    SetMessengerPort(&port_);
    SetMessengerOwnStatePort(&own_);
    own_.optIn = u"1";
    own_.grade = 6;
    LaunchLine = "KOREA 127.0.0.1 15100 VAELWORLD";
  }
  void TearDown() override {
    link_.Disconnect();
    SetMessengerPort(nullptr);
    LaunchLine.clear();
    ResetNetState();
    ResetGuiState();
  }
  // Reads what the role sends until `done` holds or two seconds pass.
  template <typename Done>
  bool Pump(Done done) {
    for (int i = 0; i < 400; ++i) {
      if (done()) return true;
      if (SocketPendingBytes(link_.GetSocket()) > 0) link_.OnReceive();
      SleepMs(5);
    }
    return done();
  }
  // The texts of the popups shown so far.
  static std::vector<std::u16string> Shown() {
    std::vector<std::u16string> texts;
    for (const SystemMessageRecord& r : RecentSystemMessages()) texts.push_back(r.text);
    return texts;
  }

  test::StringTableFixture table_{{1051041}, {{1051143, "Siege %d"}}, "T", {{1051143, 3}}};
  test::MessengerPortFake port_;
  test::MessengerOwnStatePortFake own_;
  CMessengerServer link_;
};

TEST_F(MessengerRoleTest, TheClientLogsInAndHandlesTheRolesScript) {
  MessengerTestServer role(0, 20000);
  ASSERT_TRUE(role.ok());
  ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", std::to_string(role.port())), 1);

  ASSERT_TRUE(Pump([&] { return link_.SendAllowed(); }));
  ASSERT_TRUE(role.WaitForId(3608, 3000));
  const auto messages = role.Messages();
  ASSERT_GE(messages.size(), 2u);
  EXPECT_EQ(messages[0].id, 3002);
  ASSERT_EQ(messages[0].bytes.size(), 268u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(messages[0].bytes.data() + 10)), LaunchLine);
  EXPECT_EQ(messages[1].id, 3608);
  ASSERT_EQ(messages[1].bytes.size(), 4u);
  EXPECT_EQ(messages[1].bytes[2], 0);  // opted in with "1"

  ASSERT_TRUE(
      Pump([&] { return role.ScriptSent() && Lines(TopNoticeLines) > 0 && !Shown().empty(); }));
  Pump([] { return false; });      // let the rest of the script arrive
  EXPECT_TRUE(port_.ids.empty());  // 3102 is no message of the dispatcher
  EXPECT_EQ(Shown(), std::vector<std::u16string>{u"T1051041"});
  EXPECT_EQ(own_.grade, 6u);
  EXPECT_EQ(own_.gradeWrites, 0);
  // The second siege announcement within 30 minutes adds nothing.
  EXPECT_EQ(Lines(TopNoticeLines), 1);
  EXPECT_EQ(Lines(MainNoticeLines), 1);

  // The first benefits request of a run only starts its clock.
  const size_t before = role.Messages().size();
  EXPECT_FALSE(link_.SendMsg3914());
  SleepMs(150);
  EXPECT_EQ(role.Messages().size(), before);
}

// The stage's leave closes the link and the next entry opens a new one. A closed link reads as
// nothing waiting, so the role hears the new one come instead: the second entry is served its
// opening and its script as the first was.
TEST_F(MessengerRoleTest, AFreshLinkAfterTheLeaveIsServedAgain) {
  MessengerTestServer role(0, 20000);
  ASSERT_TRUE(role.ok());
  ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", std::to_string(role.port())), 1);
  ASSERT_TRUE(Pump([&] { return link_.SendAllowed() && role.ScriptSent(); }));
  link_.Disconnect();
  ASSERT_FALSE(link_.SendAllowed());

  ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", std::to_string(role.port())), 1);
  EXPECT_TRUE(Pump([&] { return link_.SendAllowed(); })) << "the role's opening, 3000";
  size_t logins = 0;
  for (int i = 0; i < 400 && logins < 2; ++i) {
    logins = 0;
    for (const MessengerMessage& m : role.Messages()) logins += m.id == 3002 ? 1 : 0;
    if (logins < 2) SleepMs(5);
  }
  EXPECT_EQ(logins, 2u) << "the second login reached the role";
}

// A whisper comes back to its sender as the messenger delivers one, under the sender's name
// with the line as sent, so that the sender's chat shows its own line; anything else, or a
// whisper without a sender's name, brings no echo.
TEST(MessengerRoleWhisperTest, AWhisperIsEchoedToItsSenderUnderTheSendersName) {
  std::vector<uint8_t> whisper(222, 0);
  PutLe16(whisper.data(), 3632);
  std::memcpy(whisper.data() + 2, "Rival", 5);
  std::memcpy(whisper.data() + 22, "hello there", 11);
  const std::vector<uint8_t> echo = MessengerTestServer::WhisperEcho(whisper, "Walker");
  ASSERT_EQ(echo.size(), 222u);
  EXPECT_EQ(GetLe16(echo.data()), 3632);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(echo.data() + 2)), "Walker");
  EXPECT_TRUE(std::all_of(echo.begin() + 8, echo.begin() + 22, [](uint8_t b) { return b == 0; }))
      << "the addressee's name is left in the sender's";
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(echo.data() + 22)), "hello there");
  // A sender's name of more than the field's 19 characters keeps its terminator.
  EXPECT_EQ(MessengerTestServer::WhisperEcho(whisper, std::string(30, 'n'))[21], 0);

  std::vector<uint8_t> other = whisper;
  PutLe16(other.data(), 3634);
  const std::vector<uint8_t> cut(whisper.begin(), whisper.begin() + 100);
  for (const auto& [message, sender] :
       {std::pair{other, std::string("Walker")}, std::pair{cut, std::string("Walker")},
        std::pair{whisper, std::string()}})
    EXPECT_TRUE(MessengerTestServer::WhisperEcho(message, sender).empty());
}

}  // namespace
}  // namespace vaelmoor::world
