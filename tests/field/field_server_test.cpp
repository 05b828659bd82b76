#include "field/field_server.h"

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <thread>

#include "core/app_globals.h"
#include "field/field_msg_layouts.h"
#include "platform/message_box.h"
#include "platform/message_queue.h"
#include "platform/socket_tcp.h"

#include "field_test_support.h"

namespace vaelmoor::test {
namespace {

// A link whose dispatcher only records what reaches it.
class RecordingLink : public CFieldServer {
 public:
  void OnPacket(uint32_t id, const uint8_t* message, size_t available) override {
    ids.push_back(id);
    bodies.emplace_back(message, message + available);
  }
  std::vector<uint32_t> ids;
  std::vector<std::vector<uint8_t>> bodies;
};

class FieldLinkTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    AccountLevel = 2;
    stage_.gm_notices = true;
  }
  void TearDown() override {
    link_.Disconnect();
    FieldTest::TearDown();
  }
  void Connect() {
    ASSERT_TRUE(server_.ok());
    ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", server_.port()), 1u);
    ASSERT_TRUE(server_.WaitAccepted(1));
  }
  void Feed(const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(server_.Send(bytes));
    ASSERT_TRUE(ReceiveWhenWaiting(link_, static_cast<int32_t>(bytes.size())));
  }
  bool Noticed(const std::u16string& text) const {
    const std::vector<std::u16string> texts = NoticeTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }

  LoopbackServer server_;
  RecordingLink link_;
};

TEST_F(FieldLinkTest, SendsAreRefusedUntilTheFieldIsEntered) {
  Connect();
  const auto small = PlainMessage(215, 12);
  const auto large = PlainMessage(406, 20);
  EXPECT_EQ(link_.Send(small.data(), 12), -1);
  EXPECT_EQ(link_.SendPacket(large.data(), 20), -1);
  SleepMs(50);
  EXPECT_TRUE(server_.received().empty());
  EXPECT_EQ(SendSerial.load(), 1u);

  SendSerial = 500;
  EXPECT_EQ(link_.Send(small.data(), 12), 12);
  link_.Disconnect();
  EXPECT_EQ(SendSerial.load(), 1u);
  EXPECT_FALSE(link_.IsInField());
  EXPECT_EQ(link_.Send(small.data(), 12), -1);
}

TEST_F(FieldLinkTest, SmallMessagesGoRawAndLargeOnesSealedAndNumbered) {
  Connect();
  SendSerial = 1000;
  SendSerialStep = 7;
  const auto bare = PlainMessage(215, 12, 1000);
  ASSERT_EQ(link_.Send(bare.data(), 12), 12);
  EXPECT_EQ(SendSerial.load(), 1007u);

  const auto first = PlainMessage(406, 20, 1);
  auto second = PlainMessage(23, 240, 2);
  const int32_t sent1 = link_.Send(first.data(), 20);
  const int32_t sent2 = link_.SendPacket(second.data(), 240);
  ASSERT_GT(sent1, 12);
  ASSERT_GT(sent2, 12);
  ASSERT_TRUE(server_.WaitReceived(12u + sent1 + sent2));
  const auto wire = server_.received();
  EXPECT_EQ(std::vector<uint8_t>(wire.begin(), wire.begin() + 12), bare);

  const uint8_t* w1 = wire.data() + 12;
  EXPECT_EQ(GetLe16(w1), 20u);
  EXPECT_EQ(GetLe16(w1 + 2), 129u);
  EXPECT_EQ(GetLe16(w1 + 4) + 12, sent1);
  EXPECT_EQ(GetLe16(w1 + 6), (20u + 129u + GetLe16(w1 + 4)) & 0xFFFF);
  EXPECT_EQ(GetLe32(w1 + 8), 1007u);
  EXPECT_EQ(OpenClientWrapper(w1, sent1), first);

  const uint8_t* w2 = w1 + sent1;
  EXPECT_EQ(GetLe32(w2 + 8), 1014u);
  EXPECT_EQ(OpenClientWrapper(w2, sent2), second);
  EXPECT_EQ(SendSerial.load(), 1021u);
  EXPECT_EQ(TcpSend_TotalSize.load(), 12 + sent1 + sent2);
}

TEST_F(FieldLinkTest, CheckedEntryRefusesBadLengthsAndNullMessages) {
  Connect();
  SendSerial = 50;
  std::vector<uint8_t> big(kFieldPacketLimit + 1);
  WriteFieldMsgHeader(big.data(), 23, 0, 0);
  struct Case {
    const uint8_t* message;
    int32_t length;
    int32_t result;
  };
  for (const Case c : {Case{big.data(), 11, -2}, Case{nullptr, 11, -2}, Case{nullptr, 12, -3},
                       Case{big.data(), -1, -4}, Case{big.data(), kFieldPacketLimit + 1, -4}}) {
    EXPECT_EQ(link_.SendPacket(c.message, c.length), c.result) << c.length;
  }
  SleepMs(30);
  EXPECT_TRUE(server_.received().empty());
  EXPECT_GT(link_.SendPacket(big.data(), kFieldPacketLimit), 12);
}

TEST_F(FieldLinkTest, TypedSendersCopyAndTheirSpecialRules) {
  Connect();
  SendSerial = 5;
  uint8_t move[32] = {};
  WriteFieldMsgHeader(move, 70, 32, 0);
  PutLe16(move + 16, 9);
  map_.theme = 0;
  link_.SendMsg70(move);
  EXPECT_EQ(GetLe16(move + 16), 9u);  // no map loaded: neither sent nor changed
  map_.theme = 3;
  link_.SendMsg70(move);
  EXPECT_EQ(GetLe16(move + 16), 0u);

  ViewingOtherPlayer = 1;
  link_.SendFixed20(PrefilledMsg108.data());
  ViewingOtherPlayer = 0;
  link_.SendMsg947();
  ASSERT_TRUE(server_.WaitReceived(12));
  SleepMs(30);
  const auto wire = server_.received();
  ASSERT_GE(wire.size(), 12u);
  // The wrapped move message first, then the bare request: the blocked one never went out.
  const size_t first = 12 + GetLe16(wire.data() + 4);
  const auto opened = OpenClientWrapper(wire.data(), first);
  ASSERT_EQ(opened.size(), 32u);
  EXPECT_EQ(GetLe16(opened.data() + 16), 0u);
  ASSERT_EQ(wire.size(), first + 12);
  EXPECT_EQ(GetLe16(wire.data() + first + 2), 947u);
}

TEST_F(FieldLinkTest, OneReadWithThreeMessagesDispatchesInOrderAndSkipsAnUnknownType) {
  Connect();
  auto unknown = PlainMessage(0, 16);
  WriteFieldMsgHeader(unknown.data(), 20000, 16, 0);
  Feed(Concat({PlainMessage(28, 20), unknown, PlainMessage(215, 12), PlainMessage(31, 24)}));
  EXPECT_EQ(link_.ids, (std::vector<uint32_t>{28, 215, 31}));
  EXPECT_EQ(link_.bodies[2], PlainMessage(31, 24));
  EXPECT_EQ(link_.ReceivedCount(), 0);
  EXPECT_TRUE(Noticed(u"GM_PACKET ERROR[36]"));
  ASSERT_GT(MainNoticeLines.count, 0);
  EXPECT_EQ((std::array<int, 4>{MainNoticeLines.red[0], MainNoticeLines.green[0],
                                MainNoticeLines.blue[0], MainNoticeLines.life[0]}),
            (std::array<int, 4>{255, 0, 0, 1600}));
  EXPECT_EQ(TcpRecv_TotalSize, 72);
}

TEST_F(FieldLinkTest, ReceivedByteCountWrapsAfterTwoGibibytes) {
  TcpRecv_TotalSize = INT32_MAX - 4;
  const auto message = PlainMessage(28, 20);
  link_.OnBytes(message.data(), static_cast<int32_t>(message.size()));
  EXPECT_EQ(link_.ids, (std::vector<uint32_t>{28}));
  EXPECT_EQ(TcpRecv_TotalSize, INT32_MIN + 15);
}

TEST_F(FieldLinkTest, BadCheckWordDropsEverythingHeld) {
  Connect();
  auto bad = PlainMessage(5, 16);
  PutLe16(bad.data() + 6, 0x1234);
  Feed(Concat({bad, PlainMessage(28, 20)}));
  EXPECT_TRUE(link_.ids.empty());
  EXPECT_EQ(link_.ReceivedCount(), 0);
  EXPECT_TRUE(Noticed(u"GM_PACKET ERROR[37]"));
  Feed(PlainMessage(28, 20));  // the stream goes on from the next read
  EXPECT_EQ(link_.ids, (std::vector<uint32_t>{28}));
}

TEST_F(FieldLinkTest, HeaderTypeLimitsAndForeignMarker) {
  Connect();
  auto top = PlainMessage(10000, 12);
  auto foreign = PlainMessage(28, 16);
  PutLe16(foreign.data(), 0x0777);
  PutLe16(foreign.data() + 6, FieldMsgCheck(0x0777, 28, 16));
  auto zero = PlainMessage(0, 16);
  PutLe16(zero.data() + 2, 0);
  PutLe16(zero.data() + 6, FieldMsgCheck(0x0105, 0, 16));
  Feed(Concat({top, foreign, zero, PlainMessage(31, 16)}));
  EXPECT_EQ(link_.ids, (std::vector<uint32_t>{10000, 28, 31}));
}

TEST_F(FieldLinkTest, SizeBelowAHeaderIsAFramingErrorNotAnEndlessLoop) {
  Connect();
  for (uint16_t size : {uint16_t{0}, uint16_t{4}, uint16_t{11}}) {
    std::vector<uint8_t> m(16, 0);
    WriteFieldMsgHeader(m.data(), 28, size, 0);
    auto bad_type = m;
    WriteFieldMsgHeader(bad_type.data(), 20001, size, 0);
    link_.ids.clear();
    MainNoticeLines = CNoticeLines{};
    Feed(Concat({m, PlainMessage(31, 16)}));
    EXPECT_TRUE(link_.ids.empty()) << size;
    EXPECT_EQ(link_.ReceivedCount(), 0);
    EXPECT_TRUE(Noticed(u"GM_PACKET ERROR[37]"));
    Feed(Concat({bad_type, PlainMessage(31, 16)}));
    EXPECT_TRUE(link_.ids.empty()) << size;
    EXPECT_EQ(link_.ReceivedCount(), 0);
  }
}

TEST_F(FieldLinkTest, SplitMessagesWaitForTheirRest) {
  Connect();
  const auto plain = PlainMessage(28, 40);
  Feed(std::vector<uint8_t>(plain.begin(), plain.begin() + 30));
  EXPECT_TRUE(link_.ids.empty());
  EXPECT_TRUE(Noticed(u"GM_PACKET ERROR[39]"));
  Feed(std::vector<uint8_t>(plain.begin() + 30, plain.end()));
  ASSERT_EQ(link_.ids, (std::vector<uint32_t>{28}));
  EXPECT_EQ(link_.bodies[0], plain);

  const auto inner = PlainMessage(68, 300);
  const auto wrapper = ServerWrapper(inner);
  Feed(std::vector<uint8_t>(wrapper.begin(), wrapper.begin() + 20));
  EXPECT_EQ(link_.ids.size(), 1u);
  EXPECT_TRUE(Noticed(u"GM_PACKET ERROR[38]"));
  Feed(Concat({std::vector<uint8_t>(wrapper.begin() + 20, wrapper.end()), PlainMessage(31, 12)}));
  ASSERT_EQ(link_.ids, (std::vector<uint32_t>{28, 68, 31}));
  EXPECT_EQ(link_.bodies[1], inner);
}

// Cutting a read moves at most its tail once: 64 KB of small messages in one read move
// nothing, and a message split over many reads moves no more than twice what was read.
TEST_F(FieldLinkTest, CuttingAReadMovesAtMostItsTailOnce) {
  std::vector<uint8_t> many;
  const auto small = PlainMessage(28, 23);
  while (many.size() + small.size() <= 65536) many.insert(many.end(), small.begin(), small.end());
  link_.OnBytes(many.data(), static_cast<int32_t>(many.size()));
  EXPECT_EQ(link_.ids.size(), many.size() / small.size());
  EXPECT_EQ(link_.BytesMoved(), 0u);
  EXPECT_EQ(link_.ReceivedCount(), 0);

  // Reads of 100 bytes: each ends inside a message whose head must move to the front.
  const std::vector<uint8_t> stream = Concat({many, PlainMessage(31, 40)});
  const uint64_t moved_before = link_.BytesMoved();
  const size_t ids_before = link_.ids.size();
  size_t read = 0;
  for (size_t at = 0; at < stream.size(); at += 100) {
    const size_t n = std::min<size_t>(100, stream.size() - at);
    link_.OnBytes(stream.data() + at, static_cast<int32_t>(n));
    read += n;
  }
  EXPECT_EQ(link_.ids.size() - ids_before, many.size() / small.size() + 1);
  EXPECT_EQ(link_.ids.back(), 31u);
  EXPECT_EQ(link_.bodies.back(), PlainMessage(31, 40));
  EXPECT_LE(link_.BytesMoved() - moved_before, 2 * read);
  EXPECT_EQ(link_.ReceivedCount(), 0);
}

TEST_F(FieldLinkTest, WrapperThatDoesNotUnpackReachesTheDefaultAsTypeZero) {
  Connect();
  std::vector<uint8_t> junk(12 + 8, 0xFF);
  PutLe16(junk.data(), 40);
  PutLe16(junk.data() + 2, 129);
  PutLe16(junk.data() + 4, 8);
  PutLe16(junk.data() + 6, FieldMsgCheck(40, 129, 8));
  Feed(junk);
  ASSERT_EQ(link_.ids, (std::vector<uint32_t>{0}));
  EXPECT_TRUE(link_.bodies[0].empty());
}

// A body of fewer than four bytes carries no whole type: it goes to the default as type 0 on a
// new link, after one as short and after a longer one, and what follows it is read as usual.
TEST_F(FieldLinkTest, ABodyTooShortForATypeReachesTheDefaultAsTypeZero) {
  class WindowLink : public RecordingLink {
   public:
    void OnPacket(uint32_t id, const uint8_t* message, size_t available) override {
      RecordingLink::OnPacket(id, message, available);
      windows.emplace_back(message, message + 64);
    }
    std::vector<std::vector<uint8_t>> windows;
  } link;
  const std::vector<uint8_t> three = {0x05, 0x01, 0x1C};
  const std::vector<uint8_t> four = {0x05, 0x01, 0x1C, 0x00};
  const auto long_message = PlainMessage(31, 40);
  const auto stream =
      Concat({ServerWrapper(three), ServerWrapper(three), ServerWrapper(long_message),
              ServerWrapper(three), ServerWrapper(four)});
  link.OnBytes(stream.data(), static_cast<int32_t>(stream.size()));
  EXPECT_EQ(link.ids, (std::vector<uint32_t>{0, 0, 31, 0, 28}));
  ASSERT_EQ(link.bodies,
            (std::vector<std::vector<uint8_t>>{three, three, long_message, three, four}));
  for (size_t i = 0; i < link.windows.size(); ++i)
    EXPECT_TRUE(
        std::all_of(link.windows[i].begin() + static_cast<std::ptrdiff_t>(link.bodies[i].size()),
                    link.windows[i].end(), [](uint8_t b) { return b == 0; }))
        << i;
}

TEST_F(FieldLinkTest, AShortWrapperAfterALongOneSeesZerosBeyondItsLength) {
  // Handlers read fixed layouts past the end of what arrived: that part must read as zeros.
  class WindowLink : public CFieldServer {
   public:
    void OnPacket(uint32_t, const uint8_t* message, size_t) override {
      windows.emplace_back(message, message + 8192);
    }
    std::vector<std::vector<uint8_t>> windows;
  } link;
  ASSERT_TRUE(server_.ok());
  ASSERT_EQ(link.Connect(0, 100, "127.0.0.1", server_.port()), 1u);
  ASSERT_TRUE(server_.WaitAccepted(1));
  const auto long_message = PlainMessage(68, 6000);
  const auto short_message = PlainMessage(31, 40);
  for (const auto* m : {&long_message, &short_message}) {
    const auto wrapper = ServerWrapper(*m);
    ASSERT_TRUE(server_.Send(wrapper));
    ASSERT_TRUE(ReceiveWhenWaiting(link, static_cast<int32_t>(wrapper.size())));
  }
  ASSERT_EQ(link.windows.size(), 2u);
  EXPECT_TRUE(std::equal(long_message.begin(), long_message.end(), link.windows[0].begin()));
  EXPECT_TRUE(std::equal(short_message.begin(), short_message.end(), link.windows[1].begin()));
  EXPECT_TRUE(std::all_of(link.windows[1].begin() + 40, link.windows[1].end(),
                          [](uint8_t b) { return b == 0; }));
  link.Disconnect();
}

// The stale bytes are cleared after unpacking: a body that unpacks part-way before it fails
// must leave neither its own bytes nor the previous message's behind.
TEST_F(FieldLinkTest, AWrapperThatFailsPartWayAfterALongOneSeesOnlyZeros) {
  class WindowLink : public CFieldServer {
   public:
    void OnPacket(uint32_t id, const uint8_t* message, size_t available) override {
      ids.push_back(id);
      sizes.push_back(available);
      windows.emplace_back(message, message + 8192);
    }
    std::vector<uint32_t> ids;
    std::vector<size_t> sizes;
    std::vector<std::vector<uint8_t>> windows;
  } link;
  // A literal run of four bytes, then a reference before the start of the output.
  const std::vector<uint8_t> body = {0x03, 'a', 'b', 'c', 'd', 0x3F, 0xFF};
  std::vector<uint8_t> broken(12, 0);
  PutLe16(broken.data(), 40);
  PutLe16(broken.data() + 2, kFieldMsgCompressedType);
  PutLe16(broken.data() + 4, static_cast<uint16_t>(body.size()));
  PutLe16(broken.data() + 6,
          FieldMsgCheck(40, kFieldMsgCompressedType, static_cast<uint16_t>(body.size())));
  broken.insert(broken.end(), body.begin(), body.end());
  const auto long_message = PlainMessage(68, 6000);
  const auto short_message = PlainMessage(31, 40);
  const auto stream = Concat({ServerWrapper(long_message), broken, ServerWrapper(short_message)});
  link.OnBytes(stream.data(), static_cast<int32_t>(stream.size()));
  ASSERT_EQ(link.ids, (std::vector<uint32_t>{68, 0, 31}));
  EXPECT_EQ(link.sizes, (std::vector<size_t>{6000, 0, 40}));
  EXPECT_TRUE(std::all_of(link.windows[1].begin(), link.windows[1].end(),
                          [](uint8_t b) { return b == 0; }));
  EXPECT_TRUE(std::equal(short_message.begin(), short_message.end(), link.windows[2].begin()));
  EXPECT_TRUE(std::all_of(link.windows[2].begin() + 40, link.windows[2].end(),
                          [](uint8_t b) { return b == 0; }));
}

// The stream cut over two reads, split at every few bytes (inside headers, bodies and wrappers,
// and at boundaries), reaches the dispatcher as it does in one read.
TEST_F(FieldLinkTest, AStreamSplitOverReadsIsCutAsInOneRead) {
  const std::vector<std::vector<uint8_t>> messages = {PlainMessage(28, 20), PlainMessage(68, 300),
                                                      PlainMessage(31, 40), PlainMessage(30, 23)};
  const auto stream =
      Concat({messages[0], ServerWrapper(messages[1]), messages[2], ServerWrapper(messages[3])});
  for (size_t first = 1; first < stream.size(); first += 3) {
    for (size_t second = first; second <= stream.size(); second += 29) {
      RecordingLink link;
      link.OnBytes(stream.data(), static_cast<int32_t>(first));
      link.OnBytes(stream.data() + first, static_cast<int32_t>(second - first));
      link.OnBytes(stream.data() + second, static_cast<int32_t>(stream.size() - second));
      ASSERT_EQ(link.bodies, messages) << first << " " << second;
      EXPECT_EQ(link.ids, (std::vector<uint32_t>{28, 68, 31, 30}));
      EXPECT_EQ(link.ReceivedCount(), 0);
    }
  }
}

// A frame that fails its check drops the rest of its read, however the read began: inside the
// held message's header, inside its body, or at a boundary.
TEST_F(FieldLinkTest, ABadFrameAfterAHeldMessageDropsTheRestOfItsRead) {
  const auto held = PlainMessage(28, 20);
  auto bad = PlainMessage(5, 16);
  PutLe16(bad.data() + 6, 0x1234);
  const auto after = PlainMessage(31, 24);
  const auto stream = Concat({held, bad, after});
  for (size_t split : {size_t{5}, size_t{12}, size_t{15}, size_t{20}}) {
    RecordingLink link;
    link.OnBytes(stream.data(), static_cast<int32_t>(split));
    link.OnBytes(stream.data() + split, static_cast<int32_t>(stream.size() - split));
    EXPECT_EQ(link.ids, (std::vector<uint32_t>{28})) << split;
    EXPECT_EQ(link.ReceivedCount(), 0) << split;
    link.OnBytes(after.data(), static_cast<int32_t>(after.size()));
    EXPECT_EQ(link.ids, (std::vector<uint32_t>{28, 31})) << split;
  }
}

// A handler's box runs the message loop, which may read the link again: those bytes follow the
// read being cut, and every message reaches the dispatcher once, in order.
TEST_F(FieldLinkTest, AReadDuringDispatchWaitsBehindTheReadBeingCut) {
  class NestingLink : public RecordingLink {
   public:
    void OnPacket(uint32_t id, const uint8_t* message, size_t available) override {
      RecordingLink::OnPacket(id, message, available);
      if (id == nest_on && !nested.empty()) {
        const std::vector<uint8_t> bytes = std::move(nested);
        nested.clear();
        OnBytes(bytes.data(), static_cast<int32_t>(bytes.size()));
      }
    }
    uint32_t nest_on = 0;
    std::vector<uint8_t> nested;
  };
  const auto a = PlainMessage(28, 20);
  const auto b = ServerWrapper(PlainMessage(68, 300));
  const auto c = PlainMessage(31, 40);
  const auto d = PlainMessage(30, 23);
  const auto outer = Concat({a, b, c});
  // The outer read cut in place, or completing a held message first; the nested read during the
  // first or a later message, whole or ending inside a message that a next read completes.
  for (size_t held : {size_t{0}, size_t{7}, size_t{16}}) {
    for (const auto& [nest_on, nested_cut] :
         {std::pair<uint32_t, size_t>{28, 0}, {28, 10}, {68, 0}, {68, 10}}) {
      NestingLink link;
      link.nest_on = nest_on;
      const auto nested = Concat({d, PlainMessage(19, 16)});
      link.nested.assign(nested.begin(), nested.end() - static_cast<std::ptrdiff_t>(nested_cut));
      if (held > 0) link.OnBytes(outer.data(), static_cast<int32_t>(held));
      link.OnBytes(outer.data() + held, static_cast<int32_t>(outer.size() - held));
      if (nested_cut > 0)
        link.OnBytes(nested.data() + nested.size() - nested_cut, static_cast<int32_t>(nested_cut));
      EXPECT_EQ(link.ids, (std::vector<uint32_t>{28, 68, 31, 30, 19})) << held << " " << nested_cut;
      EXPECT_EQ(link.ReceivedCount(), 0);
    }
  }
}

// A handler that drops the stream drops the rest of the read it came in, held or in place.
TEST_F(FieldLinkTest, AHandlerThatDropsTheStreamDropsTheRestOfItsRead) {
  class DroppingLink : public RecordingLink {
   public:
    void OnPacket(uint32_t id, const uint8_t* message, size_t available) override {
      RecordingLink::OnPacket(id, message, available);
      if (id == 28) DropAll();
    }
  };
  const auto stream =
      Concat({PlainMessage(28, 20), ServerWrapper(PlainMessage(68, 300)), PlainMessage(31, 40)});
  for (size_t held : {size_t{0}, size_t{6}, size_t{14}}) {
    DroppingLink link;
    if (held > 0) link.OnBytes(stream.data(), static_cast<int32_t>(held));
    link.OnBytes(stream.data() + held, static_cast<int32_t>(stream.size() - held));
    EXPECT_EQ(link.ids, (std::vector<uint32_t>{28})) << held;
    EXPECT_EQ(link.ReceivedCount(), 0);
    const auto next = PlainMessage(30, 23);
    link.OnBytes(next.data(), static_cast<int32_t>(next.size()));
    EXPECT_EQ(link.ids, (std::vector<uint32_t>{28, 30})) << held;
  }
}

// A box a handler raises holds the cut while the server keeps sending: the link stops reading
// once its buffer is full (the socket and the server keep the rest), and after the box every
// message is handled, in order, none dropped; the link then still carries what comes.
TEST_F(FieldLinkTest, AFloodWhileAHandlersBoxIsUpIsHandledWholeAfterTheBox) {
  class BoxLink : public RecordingLink {
   public:
    void OnPacket(uint32_t id, const uint8_t* message, size_t available) override {
      RecordingLink::OnPacket(id, message, available);
      if (id == 28) {
        handled_before_box = ids.size();
        answer = ShowMessageBox(u"FileLoadFail [x.spr]", u"Error", MB_OK);
        handled_during_box = ids.size() - handled_before_box;
      }
    }
    size_t handled_before_box = 0;
    size_t handled_during_box = 0;
    int answer = 0;
  };
  BoxLink link;
  ASSERT_TRUE(server_.ok());
  ASSERT_EQ(link.Connect(0, 100, "127.0.0.1", server_.port()), 1u);
  ASSERT_TRUE(server_.WaitAccepted(1));
  ResetMessageBoxes();
  const MessageBoxHook previous = SetMessageBoxHook(nullptr);
  SetHeadlessMessageBoxesWait(true);
  BindMessageQueueToThisThread();
  SetWindowProcedure([&link](uint32_t message, uint64_t, int64_t lparam) -> int64_t {
    if (message == kFieldServerMessage && (lparam & 0xFFFF) == kFdRead) link.OnReceive();
    return 0;
  });
  // 1 MB behind the box's message: plain messages and wrappers by turns, each numbered.
  constexpr uint32_t kFlood = 1400;
  std::vector<uint8_t> flood;
  uint32_t noise = 12345;
  for (uint32_t n = 0; n < kFlood; ++n) {
    auto m = WordMessage(n % 2 == 0 ? 31 : 68, 750, {n});
    // Bytes that do not pack, so the wrappers weigh as much as the plain messages.
    for (size_t at = 16; at < m.size(); ++at) {
      noise = noise * 1103515245u + 12345u;
      m[at] = static_cast<uint8_t>(noise >> 24);
    }
    const auto bytes = n % 2 == 0 ? m : ServerWrapper(m);
    flood.insert(flood.end(), bytes.begin(), bytes.end());
  }
  ASSERT_GT(flood.size(), 1000000u);
  ASSERT_TRUE(server_.Send(PlainMessage(28, 20)));
  std::atomic<bool> flood_sent{false};
  std::thread sender([&] { flood_sent = server_.Send(flood); });
  std::thread answerer([&] {
    std::vector<OpenMessageBox> open;
    for (int i = 0; i < 500 && open.empty(); ++i) {
      open = OpenMessageBoxes();
      if (open.empty()) SleepMs(10);
    }
    // Let the flood fill what the link reads and what the socket holds.
    SleepMs(1000);
    for (const OpenMessageBox& box : open) AnswerMessageBox(box.id, IDOK);
  });
  WindowMessage message;
  for (int i = 0; i < 3000 && link.ids.size() < kFlood + 1; ++i)
    if (WaitWindowMessage(message, 5)) DispatchWindowMessage(message);
  answerer.join();
  sender.join();
  SetWindowProcedure(nullptr);
  SetMessageBoxHook(previous);
  ResetMessageBoxes();
  EXPECT_TRUE(flood_sent.load());
  EXPECT_EQ(link.answer, IDOK);
  EXPECT_EQ(link.handled_before_box, 1u);
  EXPECT_EQ(link.handled_during_box, 0u) << "a message was handled inside the box";
  ASSERT_EQ(link.ids.size(), kFlood + 1) << "messages were lost";
  for (uint32_t n = 0; n < kFlood; ++n) {
    ASSERT_EQ(link.ids[n + 1], n % 2 == 0 ? 31u : 68u) << n;
    ASSERT_EQ(GetLe32(link.bodies[n + 1].data() + 12), n) << "out of order";
  }
  EXPECT_EQ(link.ReceivedCount(), 0);
  // The link is still framed and open: a last message arrives and is handled.
  ASSERT_TRUE(server_.Send(PlainMessage(30, 23)));
  for (int i = 0; i < 600 && link.ids.size() < kFlood + 2; ++i) {
    if (SocketPendingBytes(link.GetSocket()) > 0) link.OnReceive();
    SleepMs(5);
  }
  ASSERT_EQ(link.ids.size(), kFlood + 2);
  EXPECT_EQ(link.ids.back(), 30u);
  link.Disconnect();
}

TEST_F(FieldLinkTest, NoticesNeedAGameMasterWithNoticesOn) {
  Connect();
  AccountLevel = 0;
  auto bad = PlainMessage(5, 16);
  PutLe16(bad.data() + 6, 1);
  Feed(bad);
  AccountLevel = 3;
  stage_.gm_notices = false;
  Feed(bad);
  EXPECT_EQ(MainNoticeLines.count, 0);
}

// The lost-link box comes ten seconds after the loss; a link that came back in between makes
// the next loss wait its own ten seconds.
TEST_F(FieldLinkTest, TheLostLinkBoxWaitsTenSecondsFromEachLoss) {
  RecordedMessageBoxes boxes;
  SetTestClock(50000, LocalTime{});
  link_.SetCloseNotice(true);
  EXPECT_TRUE(link_.PollCloseNotice());
  AdvanceTestClock(10000);
  link_.PollCloseNotice();
  EXPECT_EQ(boxes.size(), 0u);
  link_.SetCloseNotice(false);
  EXPECT_FALSE(link_.PollCloseNotice());
  AdvanceTestClock(60000);
  link_.SetCloseNotice(true);
  link_.PollCloseNotice();
  EXPECT_EQ(boxes.size(), 0u) << "a new loss showed the box at once";
  AdvanceTestClock(10001);
  link_.PollCloseNotice();
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(IsQuitRequested()) << "OK on the box ends the client";
  SetQuitFlag(false);
  ClearTestClock();
}

TEST_F(FieldLinkTest, ConnectWhileConnectedChangesNothing) {
  Connect();
  LoopbackServer other;
  EXPECT_EQ(link_.Connect(0, 100, "127.0.0.1", other.port()), 0u);
  EXPECT_EQ(link_.PortText(), server_.port_text());
  EXPECT_TRUE(link_.IsActive());
}

TEST_F(FieldLinkTest, SendsToAClosedPeerRaiseNoSignal) {
  std::signal(SIGPIPE, SIG_DFL);  // a raised SIGPIPE would end this test's process
  Connect();
  SendSerial = 9;
  server_.CloseLatest();
  const auto m = PlainMessage(215, 12);
  for (int i = 0; i < 200; ++i) link_.Send(m.data(), 12);
  SUCCEED();
}

// A server that drains its socket only every 600 ms, so a message much larger than the socket
// buffers cannot finish within the send time limit.
TEST_F(FieldLinkTest, SendCutOffByItsTimeLimitClosesTheLink) {
  const SocketHandle listener = TcpListenLoopback(0);
  ASSERT_NE(listener, kInvalidSocket);
  ASSERT_EQ(link_.Connect(0, 100, "127.0.0.1", SocketBoundPort(listener)), 1u);
  const SocketHandle peer = TcpAccept(listener, 2000);
  ASSERT_NE(peer, kInvalidSocket);
  SocketSetBufferSizes(link_.GetSocket(), 4096, 4096);
  SocketSetBufferSizes(peer, 4096, 4096);
  std::atomic<bool> stop{false};
  std::thread reader([&] {
    std::vector<uint8_t> chunk(65536);
    while (!stop) {
      while (SocketPendingBytes(peer) > 0) SocketRecv(peer, chunk.data(), 65536);
      for (int i = 0; i < 60 && !stop; ++i) SleepMs(10);
    }
  });
  SendSerial = 100;
  SendSerialStep = 3;
  constexpr int32_t kLength = 60000;
  std::vector<uint8_t> noisy(kLength);
  uint32_t seed = 12345;
  for (auto& b : noisy) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
  WriteFieldMsgHeader(noisy.data(), 23, kLength, 0);
  int32_t result = 0;
  uint32_t serial_before = 0;
  for (int i = 0; i < 15 && link_.IsActive(); ++i) {
    serial_before = SendSerial.load();
    result = link_.Send(noisy.data(), kLength);
  }
  stop = true;
  reader.join();
  EXPECT_FALSE(link_.IsActive());
  EXPECT_GT(result, 0);
  EXPECT_EQ(SendSerial.load(), serial_before);  // the cut-off message did not count
  EXPECT_TRUE(link_.PollCloseNotice());
  EXPECT_EQ(link_.SendPacket(noisy.data(), 100), -1);
  SocketClose(peer);
  SocketClose(listener);
}

}  // namespace
}  // namespace vaelmoor::test
