/*
 * Checks the login server link in three layers: the ring buffer that holds received bytes, the
 * cutting of frames out of it, and the handling of the answers inside the frames. The frame tests
 * push raw bytes through the ring or through OnData, while the answer tests hand a serialised
 * packet straight to OnPacket, so most of them need no socket. Results are read from global login
 * state, the recorded system messages and the port fakes, which the fixtures set up for each test.
 * Only the tests that check sent bytes, a closed link or window notifications connect to a
 * loopback server.
 */
#include "net/channel_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/launch_forms.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/login_screen_port.h"
#include "net/login_state.h"
#include "net/system_dialogs_port.h"
#include "net_test_support.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "support/login_screen_port_fake.h"
#include "support/loopback_server.h"
#include "support/string_table_fixture.h"
#include "support/system_dialogs_port_fake.h"

namespace vaelmoor {
namespace {

using test::LoopbackServer;
using test::NetHooksTest;

// Six bytes surround the payload: the start mark AA 55, a 16-bit little-endian payload length, and
// the end mark 55 AA. A one-byte payload '2' therefore becomes AA 55 01 00 '2' 55 AA.
std::vector<uint8_t> Frame(const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> f(payload.size() + 6);
  BuildLoginFrame(payload.data(), static_cast<int32_t>(payload.size()), f.data(),
                  static_cast<int32_t>(f.size()));
  return f;
}

// Copies the bytes out of the packet's own stream, so the result stays valid when the packet is
// changed or written again.
std::vector<uint8_t> Serialise(CPacket& packet) {
  CPacketStream& s = packet.Write();
  return std::vector<uint8_t>(s.GetData(), s.GetData() + s.GetLength());
}

// A login link whose answers are only recorded.
class RecordingChannel : public CChannelServer {
 public:
  std::vector<std::vector<uint8_t>> payloads;
};

// Drives the ring and ExtractFrame directly, without OnData, so that a test can see each single
// step of the cutter. Cut stops at the first call that does not return 1, which happens for an
// incomplete frame and also for a bad one; bytes behind a bad frame are then still in the ring.
class FrameCutterTest : public NetHooksTest {
 protected:
  // Feeds the bytes and returns the payloads cut (with their NUL dropped).
  std::vector<std::vector<uint8_t>> Cut(CChannelServer& ch, const std::vector<uint8_t>& bytes) {
    ch.Ring().PutData(bytes.data(), static_cast<int32_t>(bytes.size()));
    std::vector<std::vector<uint8_t>> cut;
    std::vector<uint8_t> payload;
    int32_t length = 0;
    while (ch.ExtractFrame(payload, length) == 1) {
      // The payload vector is one byte longer than the reported length, because a NUL is put
      // behind the data. An empty frame thus gives length 0 and a vector of size 1.
      EXPECT_EQ(payload.size(), static_cast<size_t>(length) + 1);
      EXPECT_EQ(payload.back(), 0);
      cut.emplace_back(payload.begin(), payload.end() - 1);
    }
    return cut;
  }
};

TEST_F(FrameCutterTest, EmptyAndLargestFramesAreCut) {
  CChannelServer ch;
  auto cut = Cut(ch, {0xAA, 0x55, 0x00, 0x00, 0x55, 0xAA});
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_TRUE(cut[0].empty());

  // 8191 is the longest payload accepted; the next test shows 8192 being refused. Each byte is 13
  // more than the one before it, modulo 256, so neither mark can occur inside the payload.
  std::vector<uint8_t> big(8191);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 13);
  cut = Cut(ch, Frame(big));
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0], big);
  EXPECT_EQ(ch.Ring().HeldBytes(), 0);
}

// After a refusal only three bytes are skipped, not the length the header claims, since that
// length cannot be relied on. A real frame that starts soon after the bad mark can then still be
// found.
TEST_F(FrameCutterTest, BadLengthOrEndMarkLosesExactlyThreeBytes) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  std::vector<uint8_t> wrong_end = Frame({'1', '2', '3'});
  wrong_end[wrong_end.size() - 1] = 0x00;
  // The length is read as a signed little-endian 16-bit value: 00 20 is 0x2000 = 8192, one past
  // the limit, and 10 80 is 0x8010 = -32752. The third case has a good length, but its last byte
  // is 00 instead of AA. Of its 9 bytes, 6 stay held.
  const std::vector<Case> cases = {
      {"length 8192", {0xAA, 0x55, 0x00, 0x20, 0x01, 0x02, 0x03, 0x04}},
      {"negative length", {0xAA, 0x55, 0x10, 0x80, 0x01, 0x02, 0x03, 0x04}},
      {"wrong end mark", wrong_end},
  };
  for (const Case& c : cases) {
    CChannelServer ch;
    ch.Ring().PutData(c.bytes.data(), static_cast<int32_t>(c.bytes.size()));
    std::vector<uint8_t> payload;
    int32_t length = 0;
    EXPECT_EQ(ch.ExtractFrame(payload, length), 0) << c.name;
    EXPECT_EQ(ch.Ring().HeldBytes(), static_cast<int32_t>(c.bytes.size()) - 3) << c.name;
  }
}

TEST_F(FrameCutterTest, IncompleteFramesWaitAndGarbageGoesWithTheFrame) {
  CChannelServer ch;
  const std::vector<uint8_t> frame = Frame({'<', 1, 2, 3});
  // The frame is 10 bytes long, 4 of payload and 6 around it. The first 5 hold the start mark, the
  // length and one payload byte, so the cutter must leave all of them in the ring until the rest
  // arrives.
  EXPECT_TRUE(Cut(ch, std::vector<uint8_t>(frame.begin(), frame.begin() + 5)).empty());
  EXPECT_EQ(ch.Ring().HeldBytes(), 5);
  auto cut = Cut(ch, std::vector<uint8_t>(frame.begin() + 5, frame.end()));
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut[0], (std::vector<uint8_t>{'<', 1, 2, 3}));

  // Bytes ahead of a start mark are discarded together with the frame that follows them, so 5 + 10
  // bytes go in and none stay behind.
  std::vector<uint8_t> garbage_then_frame{9, 8, 7, 6, 5};
  garbage_then_frame.insert(garbage_then_frame.end(), frame.begin(), frame.end());
  cut = Cut(ch, garbage_then_frame);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(ch.Ring().HeldBytes(), 0);
}

TEST_F(FrameCutterTest, OnDataPassesEveryFrameAlsoBehindABadOne) {
  CPacketAgentServerListAck agents;
  agents.text1 = "127.0.0.5";
  CPacketSubPasswordAck second;
  second.result = 2;
  // A bad frame first: its 3 bytes go, and the good frames behind it still arrive now.
  std::vector<uint8_t> bytes{0xAA, 0x55, 0xFF, 0xFF};
  // The length FF FF reads as -1, so the bad frame is refused and one FF remains as garbage before
  // the first good frame. Each good frame leaves its own trace: the agent list sets the address,
  // and the second password answer shows a message.
  for (CPacket* p : std::initializer_list<CPacket*>{&agents, &second}) {
    const auto f = Frame(Serialise(*p));
    bytes.insert(bytes.end(), f.begin(), f.end());
  }
  CChannelServer ch;
  ch.OnData(bytes.data(), static_cast<int32_t>(bytes.size()));
  EXPECT_EQ(ch.Ring().HeldBytes(), 0);
  EXPECT_EQ(CharSelServerAddress, "127.0.0.5");
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"T100301");
}

// The raw channel table: a field header of type 6 and size 7,788 with its check, then the
// records (here a counting pattern that holds AA 55 bytes too).
std::vector<uint8_t> ChannelTableMessage(uint16_t type = 6, uint16_t size = 7788) {
  std::vector<uint8_t> m(7788);
  // Repeating AA 55 puts a possible frame start at every even offset. If the table were ever given
  // to the frame cutter, it would be torn apart, so an unchanged table proves that it was
  // recognised first.
  for (size_t i = 0; i < m.size(); ++i) m[i] = static_cast<uint8_t>(i % 2 ? 0x55 : 0xAA);
  // Written after the fill, because the header replaces the first bytes of the pattern. `size`
  // changes only what the header says; the buffer stays 7,788 bytes long.
  WriteFieldMsgHeader(m.data(), type, size, 7);
  return m;
}

TEST_F(FrameCutterTest, RawChannelTableGoesToTheSelectionAndFramesBehindItStillArrive) {
  std::vector<std::vector<uint8_t>>& tables = char_select_.tables;
  CPacketAgentServerListAck agents;
  agents.text1 = "127.0.0.9";
  const std::vector<uint8_t> table = ChannelTableMessage();
  std::vector<uint8_t> bytes = table;
  const auto frame = Frame(Serialise(agents));
  bytes.insert(bytes.end(), frame.begin(), frame.end());

  CChannelServer ch;
  // Cut anywhere, even inside the header: nothing of it is read as a frame meanwhile.
  for (size_t cut : {size_t{1}, size_t{11}, size_t{4000}}) {
    // One channel serves all three passes, so the recorded tables and the address are cleared each
    // time. The ring needs no clearing, as each pass ends with nothing held.
    tables.clear();
    CharSelServerAddress = "";
    ch.OnData(bytes.data(), static_cast<int32_t>(cut));
    EXPECT_TRUE(tables.empty()) << cut;
    EXPECT_EQ(ch.Ring().HeldBytes(), static_cast<int32_t>(cut)) << cut;
    ch.OnData(bytes.data() + cut, static_cast<int32_t>(bytes.size() - cut));
    ASSERT_EQ(tables.size(), 1u) << cut;
    EXPECT_EQ(tables[0], table) << cut;
    EXPECT_EQ(CharSelServerAddress, "127.0.0.9") << cut;
    EXPECT_EQ(ch.Ring().HeldBytes(), 0) << cut;
  }
}

TEST_F(FrameCutterTest, OtherFieldHeadersAreNotTakenForTheTable) {
  const std::vector<std::vector<uint8_t>>& tables = char_select_.tables;
  std::vector<uint8_t> wrong_check = ChannelTableMessage();
  // One flipped bit in the header is enough to make its check fail, although type and size are
  // still right.
  wrong_check[6] ^= 1;
  for (const auto& bytes : {ChannelTableMessage(7), ChannelTableMessage(6, 7787), wrong_check}) {
    CChannelServer ch;
    // Not a table: the frame cutter takes the bytes as it would any other.
    ch.OnData(bytes.data(), static_cast<int32_t>(bytes.size()));
    EXPECT_LT(ch.Ring().HeldBytes(), static_cast<int32_t>(bytes.size()));
  }
  EXPECT_TRUE(tables.empty());
}

// The port has no listener, so Connect fails and returns 0. Level 0 gets the bare text, while
// level 1 also sees the address and port. The message box recorder is created anew in each pass,
// so exactly one box is expected.
TEST_F(FrameCutterTest, ConnectFailureNamesTheAddressOnlyForGameMasterLevels) {
  const std::string dead = std::to_string(test::UnusedLoopbackPort());
  for (int level : {0, 1}) {
    RecordedMessageBoxes boxes;
    AccountLevel = level;
    CChannelServer ch;
    EXPECT_EQ(ch.Connect(0, 100, "127.0.0.1", dead), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes()[0].caption, u"connectFail");
    const std::string expected = level == 0
                                     ? "ChannelServerConnectFail"
                                     : "ChannelServerConnectFail IP[127.0.0.1]/Port[" + dead + "]";
    EXPECT_EQ(boxes.boxes()[0].text, U(expected));
  }
}

// Capacity doubles until the data fits: 8192, 16384, 32768 for 20,000 bytes. The second half grows
// a ring whose contents wrap round the end, where a plain copy of the storage would put the bytes
// in the wrong order.
TEST(CircularBufferTest, GrowsByDoublingAndKeepsOrderWhenWrapped) {
  CCircularBuffer ring(8192);
  std::vector<uint8_t> big(20000, 1);
  ring.PutData(big.data(), 20000);
  EXPECT_EQ(ring.Capacity(), 32768);
  EXPECT_EQ(ring.HeldBytes(), 20000);

  CCircularBuffer wrapped(16);
  std::vector<uint8_t> first{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  wrapped.PutData(first.data(), 12);
  wrapped.Skip(10);  // read index 10, two bytes held
  std::vector<uint8_t> second{12, 13, 14, 15, 16, 17, 18, 19};
  wrapped.PutData(second.data(), 8);  // wraps: write index ends at 4
  std::vector<uint8_t> third{20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
  wrapped.PutData(third.data(), 10);  // 10 held + 10 does not fit 16: grows while wrapped
  EXPECT_EQ(wrapped.Capacity(), 32);
  std::vector<uint8_t> out(wrapped.HeldBytes());
  wrapped.Peek(out.data(), static_cast<int32_t>(out.size()));
  std::vector<uint8_t> expected;
  // Values 0 to 9 were skipped, so 10 to 29 must come out in order: 2 left from the first put, 8
  // from the second and 10 from the third.
  for (uint8_t v = 10; v < 30; ++v) expected.push_back(v);
  EXPECT_EQ(out, expected);
  // Skipping more than the 20 bytes held is refused.
  EXPECT_FALSE(wrapped.Skip(1000));
}

// A refused put changes nothing, neither the held bytes nor the capacity. Even 64 bytes into an
// empty ring with limit 64 are refused. 40 bytes grow it from 16 to 64, and 30 more would make 70,
// past the limit.
TEST(CircularBufferTest, RefusesWhatWouldTakeItPastItsLimit) {
  CCircularBuffer ring(16, 64);
  std::vector<uint8_t> bytes(100, 7);
  EXPECT_FALSE(ring.PutData(bytes.data(), 64));
  EXPECT_EQ(ring.HeldBytes(), 0);
  EXPECT_EQ(ring.Capacity(), 16);
  EXPECT_TRUE(ring.PutData(bytes.data(), 40));
  EXPECT_EQ(ring.Capacity(), 64);
  EXPECT_FALSE(ring.PutData(bytes.data(), 30));
  EXPECT_EQ(ring.HeldBytes(), 40);
}

TEST_F(FrameCutterTest, BytesThatCannotStartAFrameAreDroppedAndTheRingStaysSmall) {
  // 1 MiB holding neither AA 55 nor the channel table's marker.
  std::vector<uint8_t> junk(size_t{1} << 20);
  // The values run from 0 to 0x9F, so the byte AA never appears and no frame can begin anywhere in
  // the junk.
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<uint8_t>(i % 0xA0);
  CPacketAgentServerListAck agents;
  agents.text1 = "127.0.0.7";
  const auto frame = Frame(Serialise(agents));

  CChannelServer ch;
  ch.OnData(junk.data(), static_cast<int32_t>(junk.size()));  // one large read
  EXPECT_EQ(ch.Ring().Capacity(), CChannelServer::kRingCapacity);
  // One trailing byte may stay, since a two-byte mark can be split between two reads. Anything
  // more would let junk pile up in the ring.
  EXPECT_LE(ch.Ring().HeldBytes(), 1);
  for (size_t at = 0; at < junk.size(); at += 1000)  // and many small ones
    ch.OnData(junk.data() + at, static_cast<int32_t>(std::min<size_t>(1000, junk.size() - at)));
  EXPECT_EQ(ch.Ring().Capacity(), CChannelServer::kRingCapacity);
  EXPECT_LE(ch.Ring().HeldBytes(), 1);

  ch.OnData(frame.data(), static_cast<int32_t>(frame.size()));
  EXPECT_EQ(CharSelServerAddress, "127.0.0.7");
  EXPECT_EQ(ch.Ring().HeldBytes(), 0);
}

// --- answers ---------------------------------------------------------------------------------

class LoginAnswerTest : public NetHooksTest {
 protected:
  // The ports point at fakes that are members of this fixture, so TearDown must take them out
  // again before the fixture is destroyed. The account and password are set after the reset, so
  // that it cannot undo them.
  void SetUp() override {
    NetHooksTest::SetUp();
    ResetLaunchGlobals();
    LoginAccountId = u"player1";
    LoginPassword = u"moorlight";
    SetLoginScreenPort(&screen_);
    SetSystemDialogsPort(&dialogs_);
  }
  void TearDown() override {
    SetLoginScreenPort(nullptr);
    SetSystemDialogsPort(nullptr);
    LoginPassword.clear();
    NetHooksTest::TearDown();
  }
  // The launch-text encoding of `text` with `key`, as the launch line carries it.
  static std::string E(const char* text, uint32_t key) { return EncodeLaunchText(text, key); }
  // The digest of "moorlight" as its wide text.
  static constexpr const char* kDigest = "aaed232d7db99f612642ee3b2deb1f84";
  // Goes round the ring and the framing: OnPacket gets the bare payload, so an unconnected channel
  // is enough.
  void Answer(CChannelServer& ch, CPacket& packet) {
    const auto bytes = Serialise(packet);
    ch.OnPacket(static_cast<int32_t>(bytes.size()), bytes.data());
  }
  test::LoginScreenPortFake screen_;
  test::SystemDialogsPortFake dialogs_;
  // A reference, so a test reads the fake's current count. It has to stay declared after
  // `screen_`, which it is bound to.
  const int& enables_ = screen_.enables;
};

TEST_F(LoginAnswerTest, SuccessOnTheLoginScreenFadesOutAndRewritesTheLaunchLine) {
  StoreLaunchLine("INET 1.2.3.4 16101 0");
  ChapterIndex = kChapterLogin;
  CChannelServer ch;
  CPacketLoginAck ack;
  ack.result = 0;
  ack.account_level = 2;
  ack.login_number = 4321;
  ack.text1 = "not read: INET carries no texts";
  Answer(ch, ack);
  // The login number from the answer is used twice in the new launch line: as its second word and
  // as the key that encodes the account name.
  EXPECT_EQ(ChapterPhase.load(), 6);
  EXPECT_EQ(AccountLevel.load(), 2);
  EXPECT_EQ(LoginNumber.load(), 4321);
  EXPECT_EQ(LaunchLineRefresh.load(), 0);
  EXPECT_EQ(LaunchLine,
            "INETOFF 4321 player1 " + E("player1", 4321) + " " + kDigest + " 0 0 noname 1");
  EXPECT_EQ(AccountIdText, "player1");
  EXPECT_TRUE(LaunchText1.empty());
  EXPECT_EQ(ServerMoveStep.load(), 2);
  EXPECT_TRUE(Messages().empty());
  // The password digest belongs in the launch line but must not reach any log line.
  for (const auto& line : log_.Lines()) EXPECT_EQ(line.find(kDigest), std::string::npos);
}

TEST_F(LoginAnswerTest, SuccessOutsideTheLoginScreenAsksForTheServerList) {
  LoopbackServer server;
  CChannelServer ch;
  ASSERT_EQ(ch.Connect(0, 100, "127.0.0.1", server.port_text()), 1);
  StoreLaunchLine("INETOFF 1 a b c 0 0 noname 1");
  ChapterIndex = kChapterServerList;
  ChapterPhase = 2;
  CPacketLoginAck ack;
  ack.result = 0;
  ack.text1 = "t1";
  ack.text3 = "cookie";
  ack.text4 = "t4";
  Answer(ch, ack);
  EXPECT_EQ(ChapterPhase.load(), 2);
  EXPECT_EQ(LaunchText1, "t1");
  EXPECT_EQ(LaunchText4, "t4");
  EXPECT_EQ(WebCookieText, "cookie");
  // The request for the server list is a frame whose payload is the single byte '2', seven bytes
  // in all. The chapter phase stays at 2, unlike on the login screen, where success sets it to 6.
  ASSERT_TRUE(server.WaitReceived(7));
  EXPECT_EQ(server.received(), (std::vector<uint8_t>{0xAA, 0x55, 0x01, 0x00, '2', 0x55, 0xAA}));
}

TEST_F(LoginAnswerTest, TextsFillTheWebFormValuesAndTheFirstTicketStays) {
  CChannelServer ch;
  StoreLaunchLine("CPNET 1 a b c 0 0 noname 1");
  ChapterIndex = kChapterServerList;
  CPacketLoginAck ack;
  ack.result = 0;
  ack.text1 = "t1";
  ack.text2 = "web-one";
  ack.text3 = "ticket-one";
  ack.text4 = "t4";
  Answer(ch, ack);
  EXPECT_EQ(LoginWebText, "web-one");
  EXPECT_EQ(LoginWebTicket, "ticket-one");

  // The line is stored again so that the second answer meets the same launch form as the first.
  // The web text is then replaced, but the ticket and the cookie text keep their first value.
  StoreLaunchLine("CPNET 1 a b c 0 0 noname 1");
  ack.text2 = "web-two";
  ack.text3 = "ticket-two";
  Answer(ch, ack);
  EXPECT_EQ(LoginWebText, "web-two");
  EXPECT_EQ(LoginWebTicket, "ticket-one");
  EXPECT_EQ(WebCookieText, "ticket-one");
}

TEST_F(LoginAnswerTest, AnotherLaunchFormLeavesTheWebFormValuesEmpty) {
  CChannelServer ch;
  StoreLaunchLine("KOREA 1 a b c 0 0 noname 1");
  ChapterIndex = kChapterServerList;
  CPacketLoginAck ack;
  ack.result = 0;
  ack.text2 = "web";
  ack.text3 = "ticket";
  Answer(ch, ack);
  EXPECT_TRUE(LoginWebText.empty());
  EXPECT_TRUE(LoginWebTicket.empty());
}

TEST_F(LoginAnswerTest, CountedFailuresReenableTwiceThenOnlyShow) {
  CChannelServer ch;
  LoginRequestSent = 1;
  CPacketLoginAck ack;
  ack.result = 2;
  for (int i = 0; i < 3; ++i) {
    // Set before each answer, so that the final check shows what the third failure alone did to
    // it.
    LoginRequestSent = 1;
    Answer(ch, ack);
  }
  ASSERT_EQ(Messages().size(), 3u);
  for (const auto& m : Messages()) EXPECT_EQ(m.text, u"T1150118");
  // The first two failures use the plain notice and enable the login screen again, giving two
  // enables. From the third on, the same text comes with another kind and the screen is not
  // enabled.
  EXPECT_EQ(Messages()[0].kind, kPlainNoticeKind);
  EXPECT_EQ(Messages()[1].kind, kPlainNoticeKind);
  EXPECT_EQ(Messages()[2].kind, 37641);
  EXPECT_EQ(enables_, 2);
  EXPECT_EQ(LoginRequestSent.load(), 1) << "the third failure leaves the screen as it is";
}

TEST_F(LoginAnswerTest, FailureResultsChooseTheirTexts) {
  struct Case {
    uint8_t result;
    std::u16string text;
    int32_t kind;
  };
  const std::vector<Case> cases = {
      {7, u"T1150027", 37641},
      {22, u"T1150119", kPlainNoticeKind},
      {23, u"T1150002", 37641},
      {37, u"Country not Allowed.", 37641},
      {38, u"VPN not Allowed.", 37641},
      {42, u"T10000106", kQuitNoticeKind},
      {43, u"T10000107", kQuitNoticeKind},
      {1, u"T1151001", 37641},
      {99, u"T1151001", 37641},
  };
  // Each case gets a new channel and an empty message list, so the one message found belongs to
  // that case. Results 1 and 99 have no text of their own and share the fallback T1151001.
  for (const Case& c : cases) {
    ClearRecentSystemMessages();
    CChannelServer ch;
    CPacketLoginAck ack;
    ack.result = c.result;
    Answer(ch, ack);
    ASSERT_EQ(Messages().size(), 1u) << int(c.result);
    EXPECT_EQ(Messages()[0].text, c.text) << int(c.result);
    EXPECT_EQ(Messages()[0].kind, c.kind) << int(c.result);
  }
  // A table text used as a format gets the result number.
  test::StringTableFixture formats({}, {{1151001, "code %d"}});
  ClearRecentSystemMessages();
  CChannelServer ch;
  CPacketLoginAck ack;
  // Result 50 also takes the fallback text, which the string table now supplies as "code %d".
  ack.result = 50;
  Answer(ch, ack);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"code 50");
}

// The answer has the right first byte but ends too soon. None of its fields may be stored and no
// message shown, so a half-read answer cannot change the login state.
TEST_F(LoginAnswerTest, ShortAnswerIsDroppedWhole) {
  CChannelServer ch;
  const std::vector<uint8_t> short_ack{'1', 0, 0, 3};
  ch.OnPacket(4, short_ack.data());
  EXPECT_EQ(AccountLevel.load(), 0);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(Logged("Login answer ends early; dropped"));
}

// Builds a server list: '3', 13 order bytes, the group count, then for each group its id, its
// server count and its servers. The order bytes count down from 12 to 0, except that index 4 holds
// `order4`. The group count includes the repeated group, as the reader must still step over it.
std::vector<uint8_t> ServerListPayload(uint8_t order4, bool repeat_group) {
  CPacketStream s;
  s.PutU8('3');
  for (int i = 0; i < 13; ++i) s.PutU8(i == 4 ? order4 : static_cast<uint8_t>(12 - i));
  const uint32_t groups = repeat_group ? 3 : 2;
  s.PutU32(groups);
  auto put_server = [&](uint16_t id, const std::string& address) {
    s.PutU16(7)
        .PutU16(id)
        .PutString(address)
        .PutU32(15000 + id)
        .PutU32(1)
        .PutU32(2)
        .PutU32(3)
        .PutU32(4)
        .PutU8(5)
        .PutU32(600);
  };
  s.PutU16(1).PutU32(2);
  put_server(10, "10.0.0.1");
  // Has the same id as the server before it; the first one is expected to win.
  put_server(10, "duplicate server id");
  if (repeat_group) {
    s.PutU16(1).PutU32(1);
    put_server(11, "repeated group");
  }
  s.PutU16(2).PutU32(1);
  put_server(20, "127.0.0.1.longer.than.nineteen");
  return std::vector<uint8_t>(s.GetData(), s.GetData() + s.GetLength());
}

TEST_F(LoginAnswerTest, ServerListStoresGroupsAndFixesOrderBytes) {
  const std::vector<size_t>& handed = char_select_.server_list_sizes;
  CChannelServer ch;
  const auto p = ServerListPayload(0xFF, true);
  ch.OnPacket(static_cast<int32_t>(p.size()), p.data());
  // Three groups are sent but two are kept, because the second has the id of the first. Group 2
  // still reads correctly only if the skipped group's servers are consumed.
  ASSERT_EQ(handed, std::vector<size_t>{2});
  // The invalid order byte 0xFF is replaced by its own index, 4, while valid bytes stay as sent.
  EXPECT_EQ(char_select_.orders[0][4], 4);
  const auto& groups = ch.GetServerGroups();
  ASSERT_EQ(groups.size(), 2u);
  const auto& g1 = groups.at(1)->servers;
  ASSERT_EQ(g1.size(), 1u);
  EXPECT_EQ(g1.at(10)->address, "10.0.0.1");
  EXPECT_EQ(g1.at(10)->port, 15010u);
  EXPECT_EQ(g1.at(10)->second_word, 600u);
  EXPECT_EQ(g1.count(11), 0u) << "the repeated group's servers are skipped";
  // The 30-character address is cut to its first 19 characters.
  EXPECT_EQ(groups.at(2)->servers.at(20)->address, "127.0.0.1.longer.th");
  EXPECT_EQ(ch.GetOrderBytes()[0], 12);

  // A list cut short keeps the previous one.
  auto cut = ServerListPayload(3, false);
  // Removes the last server's final byte field and 32-bit field, 1 + 4 bytes. The list is well
  // formed up to there, so this shows that nothing is stored or handed on before the whole list
  // has been read.
  cut.resize(cut.size() - 5);
  ch.OnPacket(static_cast<int32_t>(cut.size()), cut.data());
  EXPECT_EQ(handed.size(), 1u);
  EXPECT_EQ(ch.GetServerGroups().size(), 2u);
}

TEST_F(LoginAnswerTest, SelectionAnswers) {
  const std::vector<std::string>& selections = char_select_.selections;
  {
    CChannelServer ch;
    CPacketServerAck ack;
    ack.result = 0;
    ack.address = "127.0.0.1";
    ack.port = 17000;
    Answer(ch, ack);
    EXPECT_EQ(selections, std::vector<std::string>{"127.0.0.1:17000"});
    EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
    EXPECT_EQ(ChapterPhase.load(), 6);
    EXPECT_EQ(ServerMoveStep.load(), 3);
  }
  {
    LoopbackServer server;
    CChannelServer ch;
    ASSERT_EQ(ch.Connect(0, 100, "127.0.0.1", server.port_text()), 1);
    CPacketServerAck ack;
    ack.result = 7;
    Answer(ch, ack);
    // Result 7 ends the link, which is why this block needs a real connection: IsActive would
    // otherwise be false from the start.
    EXPECT_FALSE(ch.IsActive());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].text, u"T100032[207]");
    EXPECT_EQ(Messages()[0].kind, kQuitNoticeKind);
  }
  {
    // The first block left this at 3, so it is set to a known value to show that result 23 moves
    // the phase to 3 without touching the step.
    ServerMoveStep = 1;
    CChannelServer ch;
    CPacketServerAck ack;
    ack.result = 23;
    Answer(ch, ack);
    EXPECT_EQ(ChapterPhase.load(), 3);
    EXPECT_EQ(ServerMoveStep.load(), 1);
  }
}

// Failures are counted on the channel. The first five each show a message; the sixth opens the
// dialog instead and sets the count back to 0, so the next round starts afresh.
TEST_F(LoginAnswerTest, SecondPasswordFailuresOpenTheDialogOnTheSixth) {
  const std::vector<int32_t>& opened = dialogs_.second_password_dialogs;
  CChannelServer ch;
  CPacketSubPasswordAck ack;
  ack.request_kind = 1;
  ack.result = 0;
  for (int i = 0; i < 5; ++i) Answer(ch, ack);
  EXPECT_EQ(Messages().size(), 5u);
  for (const auto& m : Messages()) EXPECT_EQ(m.text, u"T100305");
  EXPECT_TRUE(opened.empty());
  Answer(ch, ack);
  EXPECT_EQ(opened, std::vector<int32_t>{100312});
  EXPECT_EQ(ch.SecondPasswordFailures(), 0);

  ack.result = 1;
  Answer(ch, ack);
  EXPECT_EQ(SecondPasswordState.load(), 1);
  EXPECT_EQ(SecondPasswordConfirmed.load(), 1);
}

TEST_F(LoginAnswerTest, AgentListTextsAreCutToTheirPlaces) {
  CChannelServer ch;
  CPacketAgentServerListAck ack;
  ack.text1 = "127.0.0.1";
  ack.text2 = "16200";
  ack.text3 = std::string(30, 'm');
  ack.text4 = "16300";
  Answer(ch, ack);
  EXPECT_EQ(CharSelServerAddress, "127.0.0.1");
  EXPECT_EQ(CharSelServerPort, "16200");
  EXPECT_EQ(MessengerServerAddress, std::string(19, 'm'));
  EXPECT_EQ(MessengerServerPort, "16300");
}

TEST_F(LoginAnswerTest, LauncherAnswerLogsInAgainWithTheLauncherProof) {
  LoopbackServer server;
  CChannelServer ch;
  ASSERT_EQ(ch.Connect(0, 100, "127.0.0.1", server.port_text()), 1);
  LoginServerAddress = "127.0.0.1";
  LoginServerPort = "16101";
  CPacketAuthXLauncherAck ack;
  ack.result = 0;
  ack.text1 = "proof";
  ack.text2 = "two";
  Answer(ch, ack);
  EXPECT_EQ(ChapterIndex.load(), kChapterServerList);
  EXPECT_EQ(ChapterPhase.load(), 2);
  // Here the account name is encoded in upper case with key 0, unlike the normal login, which uses
  // the name as typed and the login number. The answer's second text becomes the second word, and
  // its first text stands where the digest would be.
  EXPECT_EQ(LaunchLine,
            "DOS two player1 " + E("PLAYER1", 0) + " proof 0 0 player1 1 1234567 127.0.0.1 16101");
  ASSERT_TRUE(server.WaitReceived(6));
  const auto sent = server.received();
  CPacketLogin login;
  // Takes the payload out of the sent frame: 4 bytes of mark and length are skipped in front, and
  // the size drops by 6 to leave out the end mark too.
  login.Stream() = CPacketStream(sent.data() + 4, static_cast<int32_t>(sent.size()) - 6);
  ASSERT_TRUE(login.Read().Ok());
  EXPECT_EQ(login.account_id, "player1");
  EXPECT_EQ(login.password_proof, "proof");
  EXPECT_EQ(login.login_number, 0);

  ClearRecentSystemMessages();
  ChapterIndex = 2;
  // A failed launcher answer leads back to the login chapter at phase 4 and asks for the launch
  // line to be refreshed.
  ack.result = -8;
  Answer(ch, ack);
  EXPECT_EQ(ChapterIndex.load(), kChapterLogin);
  EXPECT_EQ(ChapterPhase.load(), 4);
  EXPECT_EQ(LaunchLineRefresh.load(), 1);
}

TEST_F(LoginAnswerTest, ReadNotificationArrivesThroughTheWindowQueue) {
  LoopbackServer server;
  CChannelServer ch;
  ASSERT_EQ(ch.Connect(0, 100, "127.0.0.1", server.port_text()), 1);
  // The server can send only once it has accepted the connection, which may happen slightly after
  // Connect returns.
  ASSERT_TRUE(server.WaitAccepted(1));
  CPacketAgentServerListAck ack;
  ack.text1 = "127.0.0.9";
  ASSERT_TRUE(server.Send(Frame(Serialise(ack))));
  // Other notifications (the connect's, the first write's) may come first, as many as they
  // are: the wait is for a time, not for a number of messages.
  auto notified = [](uint32_t event) {
    // Messages that do not match are taken from the queue and lost, so events must be waited for
    // in the order they occur. The low 16 bits of lParam carry the event.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    WindowMessage m;
    while (std::chrono::steady_clock::now() < until)
      if (WaitWindowMessage(m, 20) && m.message == kChannelServerMessage &&
          (m.lParam & 0xFFFF) == event)
        return true;
    return false;
  };
  ASSERT_TRUE(notified(kFdRead));
  // The notification only says that data is ready; OnReceive does the reading and passes the frame
  // on.
  EXPECT_GT(ch.OnReceive(), 0);
  EXPECT_EQ(CharSelServerAddress, "127.0.0.9");

  // The peer ends the link: a close notification follows.
  server.CloseLatest();
  EXPECT_TRUE(notified(kFdClose));
}

}  // namespace
}  // namespace vaelmoor
