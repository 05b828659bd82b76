/*
 * Drives CConnectThread through the connecting work of the login, server list, character list and
 * stage chapters. Most tests leave the thread unstarted: they set the global chapter index and
 * phase, call Step themselves and read the new chapter and phase, the messages shown and the bytes
 * a loopback server received. Outside the login chapter, phase 1 is where a step does the
 * connecting, and the phase it leaves behind shows how that went. The fixture prepares the launch
 * values and hooks its fakes into process-wide ports, then unhooks them after each test.
 */
#include "net/connect_thread.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/launch_forms.h"
#include "gui/system_message_ids.h"
#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/char_select_messages.h"
#include "net/messenger_server.h"
#include "net_test_support.h"
#include "platform/message_box.h"
#include "support/field_connect_port_fake.h"
#include "support/loopback_server.h"
#include "support/messenger_port_fake.h"
#include "support/stage_port_fake.h"

namespace vaelmoor {
namespace {

using test::LoopbackServer;
using test::NetHooksTest;

// The re-login ports are fixed, so the tests that use them take turns across test processes.
class ReloginPortsLock {
 public:
  // LOCK_EX blocks until the other holder lets go, so a test waits for its turn instead of failing
  // on a taken port. If the file cannot be opened, fd_ is negative and no lock is held.
  ReloginPortsLock() : fd_(::open("/tmp/vaelmoor-net-relogin-ports.lock", O_CREAT | O_RDWR, 0600)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  // Closing the descriptor releases the lock. The file itself stays for the next process to open.
  ~ReloginPortsLock() {
    if (fd_ >= 0) ::close(fd_);
  }

 private:
  int fd_;
};

// The three links are declared before thread_, which is built on them, so they exist before it and
// are destroyed after it.
class ConnectThreadTest : public NetHooksTest {
 protected:
  void SetUp() override {
    NetHooksTest::SetUp();
    ResetLaunchGlobals();
    LoginAccountId = u"hero";
    LoginServerAddress = "127.0.0.1";
    SetStagePort(&stage_);
    SetMessengerPort(&messenger_port_);
    SetFieldConnectPort(&field_);
  }
  void TearDown() override {
    SetStagePort(nullptr);
    SetMessengerPort(nullptr);
    SetFieldConnectPort(nullptr);
    NetHooksTest::TearDown();
  }
  test::StagePortFake stage_;
  test::MessengerPortFake messenger_port_;
  test::FieldConnectPortFake field_;
  RecordedMessageBoxes boxes_;  // the links' own connect-failure boxes
  CChannelServer channel_;
  CCharSelServer char_sel_;
  CMessengerServer messenger_;
  CConnectThread thread_{channel_, char_sel_, messenger_};
};

// The return value tells whether the call changed anything: Stop before Start and a repeated Start
// or Stop all give 0.
TEST_F(ConnectThreadTest, StartsAndStopsOnlyOnce) {
  EXPECT_EQ(thread_.Stop(), 0);
  EXPECT_EQ(thread_.Start(), 1);
  EXPECT_EQ(thread_.Start(), 0);
  EXPECT_EQ(thread_.Stop(), 1);
  EXPECT_EQ(thread_.Stop(), 0);
  EXPECT_FALSE(thread_.OwnsThread());
}

TEST_F(ConnectThreadTest, RunningThreadMovesTheLoginChapterOn) {
  ChapterIndex = kChapterLogin;
  ChapterPhase = 1;
  thread_.Start();
  // Polls for 100 * 10 ms, about a second, at most. The thread is stopped before the phase is
  // checked, so it cannot move during the check.
  for (int i = 0; i < 100 && ChapterPhase.load() != 3; ++i) SleepMs(10);
  thread_.Stop();
  EXPECT_EQ(ChapterPhase.load(), 3);
}

// However many ports are tried, the player gets a single quit notice, and the phase ends at 2,
// just as after a re-login that works.
TEST_F(ConnectThreadTest, ReloginToADeadServerTriesEveryPortThenGivesUp) {
  ReloginPortsLock lock;
  for (const char* stored : {"16101", "16099"}) {
    ClearRecentSystemMessages();
    LoginServerPort = stored;
    ChapterIndex = kChapterServerList;
    ChapterPhase = 1;
    thread_.Step();
    ASSERT_EQ(Messages().size(), 1u) << stored;
    EXPECT_EQ(Messages()[0].text, u"T1150066");
    EXPECT_EQ(Messages()[0].kind, kQuitNoticeKind);
    EXPECT_EQ(ChapterPhase.load(), 2);
    // Every list port tried leaves the text empty; a stored port outside the list means
    // the last list port was never reached.
    EXPECT_EQ(LoginServerPort, std::string(stored) == "16101" ? "" : "16104") << stored;
  }
}

TEST_F(ConnectThreadTest, ReloginWalksThePortListAndSendsTheKeptCredentials) {
  // Declared before the server, so the lock is taken before port 16103 is bound and released only
  // after the server is gone.
  ReloginPortsLock lock;
  LoopbackServer server(16103);
  ASSERT_TRUE(server.ok()) << "port 16103 is taken on this machine";
  // Differs from the server's port, so ending at 16103 proves that the walk moved on. The port
  // that answered stays in LoginServerPort.
  LoginServerPort = "16099";
  KeptPasswordProof = "kept-proof";
  KeptProofMask = 0xA5A5;
  LoginNumber = 4444;
  LoginRequestSent = 1;
  ChapterIndex = kChapterServerList;
  ChapterPhase = 1;
  thread_.Step();
  EXPECT_EQ(LoginServerPort, "16103");
  EXPECT_EQ(ChapterPhase.load(), 2);
  EXPECT_EQ(LoginRequestSent.load(), 0);
  ASSERT_TRUE(server.WaitReceived(10));
  const auto sent = server.received();
  // The length at offset 2 counts the body alone; four bytes before it and two behind it make up
  // the 6. A 50-byte body would travel as 56 bytes, and the packet reader would get the 50 from
  // offset 4.
  ASSERT_EQ(GetLe16(sent.data() + 2) + 6u, sent.size());
  CPacketLogin login;
  login.Stream() = CPacketStream(sent.data() + 4, static_cast<int32_t>(sent.size()) - 6);
  ASSERT_TRUE(login.Read().Ok());
  EXPECT_EQ(login.account_id, "hero");
  EXPECT_EQ(login.password_proof, "kept-proof");
  EXPECT_EQ(login.login_number, 4444);
  EXPECT_EQ(login.proof_mask, 0xA5A5u);
  EXPECT_EQ(login.byte3, 0);
  // The packet carried the 4444 set above. Afterwards only the four-digit range is checked, which
  // 4444 itself would meet.
  EXPECT_GE(LoginNumber.load(), 1000);
  EXPECT_LE(LoginNumber.load(), 9999);
}

TEST_F(ConnectThreadTest, CharacterListRequestGoesOutAsTheTypeEightMessage) {
  LoopbackServer server;
  CharSelServerAddress = "127.0.0.1";
  CharSelServerPort = server.port_text();
  // With 0 the step goes straight to connecting; with 1, as in the next test, the stored launch
  // line has to parse first.
  LaunchLineRefresh = 0;
  SendSerial = 0x0A0B0C0D;
  ChapterIndex = kChapterCharacterList;
  ChapterPhase = 1;
  thread_.Step();
  EXPECT_EQ(ChapterPhase.load(), 2);
  ASSERT_TRUE(server.WaitReceived(268));
  const auto sent = server.received();
  ASSERT_EQ(sent.size(), 268u);
  const auto expected = BuildCharListRequest("hero", 0x0A0B0C0D);
  EXPECT_EQ(sent, std::vector<uint8_t>(expected.begin(), expected.end()));
  EXPECT_TRUE(Logged("Connect to Character - 127.0.0.1[" + server.port_text() + "]"));
}

// The phase stays at 1, so a later step finds the same work still to do.
TEST_F(ConnectThreadTest, CharacterListWaitsOnALaunchLineThatDoesNotParse) {
  LoopbackServer server;
  CharSelServerAddress = "127.0.0.1";
  CharSelServerPort = server.port_text();
  LaunchLineRefresh = 1;
  StoreLaunchLine("NOTAFORM 1 2 3");
  ChapterIndex = kChapterCharacterList;
  ChapterPhase = 1;
  thread_.Step();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"T1150063");
  EXPECT_EQ(Messages()[0].kind, kQuitNoticeKind);
  EXPECT_EQ(ChapterPhase.load(), 1);
  // Gives a stray request time to arrive; an immediate check would pass even with bytes on their
  // way.
  SleepMs(100);
  EXPECT_TRUE(server.received().empty());
}

// The one notice counted is a system message; the link's own failure box goes to boxes_ instead.
TEST_F(ConnectThreadTest, CharacterSelectConnectFailureGoesBackToTheServerChapter) {
  CharSelServerAddress = "127.0.0.1";
  CharSelServerPort = std::to_string(test::UnusedLoopbackPort());
  ChapterIndex = kChapterCharacterList;
  ChapterPhase = 1;
  thread_.Step();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"T1150068");
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(ChapterPhase.load(), 0);
}

TEST_F(ConnectThreadTest, FailedGameServerConnectReturnsToTheCharacterList) {
  // Used up in order: the first connect fails, the second succeeds.
  field_.results = {0, 1};
  ChapterIndex = kChapterStage;
  ChapterPhase = 1;
  thread_.Step();
  EXPECT_EQ(Messages().at(0).text, u"T1150070");
  EXPECT_EQ(ChapterIndex.load(), kChapterCharacterList);
  // Phase 1 of this chapter is where a step requests the character list, so the next step would
  // ask for it again.
  EXPECT_EQ(ChapterPhase.load(), 1);

  ChapterIndex = kChapterStage;
  ChapterPhase = 1;
  thread_.Step();
  EXPECT_EQ(ChapterPhase.load(), 2);
}

// Times are in milliseconds. Connecting at 1000000 puts the last try at 941000, so the first step
// finds 59000 elapsed and waits. At 1001001 the gap is 60001 and a try is due; 30000 later it is
// not, and after another 30001 it is again.
TEST_F(ConnectThreadTest, MessengerIsTriedASecondAfterTheStageRunsThenOnceAMinute) {
  SetTestClock(1000000, LocalTime{});
  // Nothing listens on the messenger port, so each attempt fails and the failure count equals the
  // number of attempts.
  const int& attempts = messenger_port_.connect_failures;
  std::atomic<bool>& player = stage_.own_player;
  field_.results = {1};
  MessengerServerAddress = "127.0.0.1";
  MessengerServerPort = std::to_string(test::UnusedLoopbackPort());

  ChapterIndex = kChapterStage;
  ChapterPhase = 1;
  thread_.Step();  // game server connected: the messenger clock is set 59 s back
  ChapterPhase = 4;
  thread_.Step();
  EXPECT_EQ(attempts, 0);
  AdvanceTestClock(1001);
  thread_.Step();
  EXPECT_EQ(attempts, 0) << "no own player object yet";
  player = true;
  // The clock has not moved since the step without a player, so that step did not use up the try.
  // The same holds below once the close reason is cleared.
  thread_.Step();
  EXPECT_EQ(attempts, 1);
  AdvanceTestClock(30000);
  thread_.Step();
  EXPECT_EQ(attempts, 1);
  AdvanceTestClock(30001);
  DisconnectReason = 3;
  thread_.Step();
  EXPECT_EQ(attempts, 1) << "never while a close reason is recorded";
  DisconnectReason = 0;
  thread_.Step();
  EXPECT_EQ(attempts, 2);
  // The stage being left (the quit, or the way to the character list) closed the link itself:
  // no log-in follows, however long the leave takes.
  stage_.leaving = true;
  AdvanceTestClock(60001);
  thread_.Step();
  AdvanceTestClock(60001);
  thread_.Step();
  EXPECT_EQ(attempts, 2) << "the messenger logged in again while the stage was left";
  stage_.leaving = false;
  // 120002 ms went by while the stage was being left, yet one step makes one try; missed ones are
  // not made up.
  thread_.Step();
  EXPECT_EQ(attempts, 3);
  ClearTestClock();
}

}  // namespace
}  // namespace vaelmoor
