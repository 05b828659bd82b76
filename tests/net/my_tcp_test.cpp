#include "net/my_tcp.h"

#include <gtest/gtest.h>
#include <liblzf/lzf.h>

#include <vector>

#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net_test_support.h"
#include "platform/message_box.h"
#include "support/loopback_server.h"

namespace vaelmoor {
namespace {

using test::LoopbackServer;
using test::NetHooksTest;

std::vector<uint8_t> FieldMessage(uint16_t type, uint16_t size, uint8_t fill) {
  std::vector<uint8_t> m(size, fill);
  WriteFieldMsgHeader(m.data(), type, size, 77);
  return m;
}

void Append(MyTcp& tcp, const std::vector<uint8_t>& bytes) {
  ASSERT_EQ(tcp.AppendRecv(bytes.data(), static_cast<int32_t>(bytes.size())), 1);
}

class MyTcpTest : public NetHooksTest {
 protected:
  std::vector<uint8_t> out_ = std::vector<uint8_t>(kTcpRecvCapacity);
};

TEST_F(MyTcpTest, TwelveByteMessageWaitsForOneMoreByte) {
  MyTcp tcp;
  Append(tcp, FieldMessage(40, 12, 0));
  EXPECT_EQ(tcp.ExtractMessage(out_.data()), 0);
  Append(tcp, {0x05});
  EXPECT_EQ(tcp.ExtractMessage(out_.data()), 12);
  EXPECT_EQ(ReadFieldMsgHeader(out_.data()).type, 40);
  EXPECT_EQ(tcp.RecvUsed(), 1);
}

TEST_F(MyTcpTest, GarbageBeforeAHeaderIsDroppedInTheSameCall) {
  MyTcp tcp;
  Append(tcp, {0x01, 0x02, 0x03});
  Append(tcp, FieldMessage(9, 20, 0xAB));
  Append(tcp, {0xEE});
  EXPECT_EQ(tcp.ExtractMessage(out_.data()), 20);
  EXPECT_EQ(out_[19], 0xAB);
  EXPECT_EQ(tcp.RecvUsed(), 1);
}

TEST_F(MyTcpTest, ZeroSizeOrBadCheckFailsTheHeaderTest) {
  for (bool zero_size : {true, false}) {
    MyTcp tcp;
    std::vector<uint8_t> m = FieldMessage(9, 20, 0);
    if (zero_size) {
      PutLe16(m.data() + 4, 0);
      PutLe16(m.data() + 6, FieldMsgCheck(kFieldMsgMarker, 9, 0));
    } else {
      m[6] ^= 1;
    }
    Append(tcp, m);
    EXPECT_EQ(tcp.ExtractMessage(out_.data()), 0) << zero_size;
    EXPECT_EQ(tcp.RecvUsed(), 12) << "resynchronises byte by byte down to 12 left";
  }
}

TEST_F(MyTcpTest, MessageLargerThanWhatArrivedWaits) {
  MyTcp tcp;
  const auto m = FieldMessage(9, 100, 1);
  Append(tcp, std::vector<uint8_t>(m.begin(), m.begin() + 60));
  EXPECT_EQ(tcp.ExtractMessage(out_.data()), 0);
  EXPECT_EQ(tcp.RecvUsed(), 60);
  Append(tcp, std::vector<uint8_t>(m.begin() + 60, m.end()));
  EXPECT_EQ(tcp.ExtractMessage(out_.data()), 100);
}

TEST_F(MyTcpTest, CompressedWrapperWaitsForItsBodyThenUnpacks) {
  std::vector<uint8_t> inner = FieldMessage(9, 1584, 0);
  for (size_t i = 12; i < inner.size(); ++i) inner[i] = static_cast<uint8_t>(i % 7);
  std::vector<uint8_t> packed(2048);
  const unsigned packed_len =
      lzf_compress(inner.data(), inner.size(), packed.data(), packed.size());
  ASSERT_GT(packed_len, 0u);
  std::vector<uint8_t> wrapper(12 + packed_len);
  const uint16_t marker = static_cast<uint16_t>(inner.size());
  PutLe16(wrapper.data(), marker);
  PutLe16(wrapper.data() + 2, kFieldMsgCompressedType);
  PutLe16(wrapper.data() + 4, static_cast<uint16_t>(packed_len));
  PutLe16(wrapper.data() + 6,
          FieldMsgCheck(marker, kFieldMsgCompressedType, static_cast<uint16_t>(packed_len)));
  std::copy(packed.begin(), packed.begin() + packed_len, wrapper.begin() + 12);

  MyTcp tcp;
  Append(tcp, std::vector<uint8_t>(wrapper.begin(), wrapper.end() - 1));
  EXPECT_EQ(tcp.ExtractMessage(out_.data()), 0);
  EXPECT_EQ(tcp.RecvUsed(), static_cast<int32_t>(wrapper.size()) - 1);
  Append(tcp, {wrapper.back()});
  ASSERT_EQ(tcp.ExtractMessage(out_.data()), 1584);
  EXPECT_TRUE(std::equal(inner.begin(), inner.end(), out_.begin()));
  EXPECT_EQ(tcp.RecvUsed(), 0);
}

// Cutting and resynchronising move the read cursor, not the bytes: 64 KB of small messages or
// of junk before a message move nothing, and reads that end inside a message move at most
// twice what was read.
TEST_F(MyTcpTest, CuttingMovesTheCursorNotTheBytes) {
  MyTcp tcp;
  std::vector<uint8_t> many;
  const auto small = FieldMessage(9, 23, 0x5A);
  while (many.size() + small.size() <= 65536) many.insert(many.end(), small.begin(), small.end());
  Append(tcp, many);
  size_t cut = 0;
  while (tcp.ExtractMessage(out_.data()) == 23) ++cut;
  EXPECT_EQ(cut, many.size() / small.size());
  EXPECT_EQ(tcp.RecvBytesMoved(), 0u);

  tcp.ResetRecv();
  std::vector<uint8_t> junk(65536, 0xC3);
  Append(tcp, junk);
  Append(tcp, FieldMessage(40, 30, 0x11));
  ASSERT_EQ(tcp.ExtractMessage(out_.data()), 30);
  EXPECT_EQ(ReadFieldMsgHeader(out_.data()).type, 40);
  EXPECT_EQ(out_[29], 0x11);
  EXPECT_EQ(tcp.RecvBytesMoved(), 0u);
  EXPECT_EQ(tcp.RecvUsed(), 0);

  // A stream longer than the buffer, read 1000 bytes at a time, all cut.
  tcp.ResetRecv();
  std::vector<uint8_t> stream;
  while (stream.size() < 3 * static_cast<size_t>(kTcpRecvCapacity))
    stream.insert(stream.end(), small.begin(), small.end());
  size_t read = 0;
  cut = 0;
  for (size_t at = 0; at < stream.size(); at += 1000) {
    const size_t n = std::min<size_t>(1000, stream.size() - at);
    ASSERT_EQ(tcp.AppendRecv(stream.data() + at, static_cast<int32_t>(n)), 1) << at;
    read += n;
    while (tcp.ExtractMessage(out_.data()) == 23) ++cut;
  }
  EXPECT_EQ(cut, stream.size() / small.size());
  EXPECT_LE(tcp.RecvBytesMoved(), 2 * read);
}

TEST_F(MyTcpTest, ReceiveBufferHoldsExactly128KiB) {
  MyTcp tcp;
  std::vector<uint8_t> block(kTcpRecvCapacity, 0x11);
  EXPECT_EQ(tcp.AppendRecv(block.data(), kTcpRecvCapacity), 1);
  EXPECT_EQ(tcp.AppendRecv(block.data(), 1), 0);
  tcp.ResetRecv();
  EXPECT_EQ(tcp.AppendRecv(block.data(), kTcpRecvCapacity + 1), 0);
  EXPECT_EQ(tcp.AppendRecv(nullptr, 4), 0);
  EXPECT_EQ(tcp.AppendRecv(block.data(), 0), 0);
}

// The buffer is made by the first bytes; before them a link cuts nothing and resets cleanly,
// and refused appends make none.
TEST_F(MyTcpTest, ALinkWithoutBytesYetCutsNothingAndResets) {
  MyTcp tcp;
  EXPECT_EQ(tcp.RecvUsed(), 0);
  EXPECT_EQ(tcp.ExtractMessage(out_.data()), 0);
  tcp.ResetRecv();
  std::vector<uint8_t> too_big(kTcpRecvCapacity + 1, 0x11);
  EXPECT_EQ(tcp.AppendRecv(too_big.data(), static_cast<int32_t>(too_big.size())), 0);
  EXPECT_EQ(tcp.RecvUsed(), 0);
  Append(tcp, FieldMessage(40, 13, 9));
  EXPECT_EQ(tcp.ExtractMessage(out_.data()), 13);
  EXPECT_EQ(out_[12], 9);
  EXPECT_EQ(tcp.RecvBytesMoved(), 0u);
}

TEST_F(MyTcpTest, ConnectSendCloseAgainstALoopbackServer) {
  LoopbackServer server;
  ASSERT_TRUE(server.ok());
  MyTcp tcp;
  EXPECT_EQ(tcp.Send(reinterpret_cast<const uint8_t*>("x"), 1), -1);
  ASSERT_EQ(tcp.Connect("127.0.0.1", server.port_text(), 100), 1);
  EXPECT_EQ(tcp.GetState(), kTcpConnected);
  EXPECT_TRUE(tcp.IsActive());
  EXPECT_FALSE(LocalAddressText.empty());

  // Connect on an active link refuses and leaves the socket alone.
  const SocketHandle socket = tcp.GetSocket();
  EXPECT_EQ(tcp.Connect("127.0.0.1", server.port_text(), 100), 0);
  EXPECT_EQ(tcp.GetState(), kTcpRefusedActive);
  EXPECT_EQ(tcp.GetSocket(), socket);
  EXPECT_EQ(tcp.GetRetryCount(), 0);

  const std::vector<uint8_t> bytes{1, 2, 3, 4, 5};
  EXPECT_EQ(tcp.Send(bytes.data(), 5), 5);
  ASSERT_TRUE(server.WaitReceived(5));
  EXPECT_EQ(server.received(), bytes);

  tcp.AppendRecv(bytes.data(), 5);
  EXPECT_EQ(tcp.Close(), 1);
  EXPECT_FALSE(tcp.IsActive());
  EXPECT_EQ(tcp.GetState(), kTcpClosed);
  EXPECT_EQ(tcp.RecvUsed(), 5) << "Close keeps what was received";
}

TEST_F(MyTcpTest, FailedConnectsCountAndTheFifthSuccessShowsTheErrorBoxOnce) {
  RecordedMessageBoxes boxes;
  const uint16_t dead = test::UnusedLoopbackPort();
  MyTcp tcp;
  tcp.SetConnCode(6);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(tcp.Connect("127.0.0.1", std::to_string(dead), 100), 0);
    EXPECT_EQ(tcp.GetState(), kTcpConnectFailed);
    EXPECT_EQ(tcp.GetRetryCount(), i);
  }
  EXPECT_NE(tcp.GetLastError(), 0);
  EXPECT_EQ(boxes.size(), 0u);

  LoopbackServer server;
  ASSERT_EQ(tcp.Connect("127.0.0.1", server.port_text(), 100), 1);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes()[0].caption, u"Error");
  EXPECT_EQ(boxes.boxes()[0].text, u"T1150056[code 6]");
  EXPECT_EQ(tcp.GetRetryCount(), 0);
}

TEST_F(MyTcpTest, AddressesThatAreNotDottedNumbersNeverConnect) {
  MyTcp tcp;
  for (const char* address : {"localhost", "", "1.2.3.4.5", "256.1.1.1"}) {
    EXPECT_EQ(tcp.Connect(address, "16101", 100), 0) << address;
    EXPECT_EQ(tcp.GetState(), kTcpConnectFailed) << address;
  }
}

TEST_F(MyTcpTest, RecvAppendsAndAnOverflowEmptiesTheBufferWithAMessage) {
  LoopbackServer server;
  MyTcp tcp;
  ASSERT_EQ(tcp.Connect("127.0.0.1", server.port_text(), 100), 1);
  ASSERT_TRUE(server.WaitAccepted(1));
  EXPECT_EQ(tcp.Recv(), -1) << "nothing waiting";

  ASSERT_TRUE(server.Send(FieldMessage(9, 30, 2)));
  for (int i = 0; i < 200 && SocketPendingBytes(tcp.GetSocket()) < 30; ++i) SleepMs(5);
  EXPECT_EQ(tcp.Recv(), 30);
  EXPECT_EQ(tcp.RecvUsed(), 30);

  std::vector<uint8_t> filler(kTcpRecvCapacity - 40, 0);
  Append(tcp, filler);
  ASSERT_TRUE(server.Send(std::vector<uint8_t>(100, 3)));
  for (int i = 0; i < 200 && SocketPendingBytes(tcp.GetSocket()) < 100; ++i) SleepMs(5);
  EXPECT_EQ(tcp.Recv(), 100);
  EXPECT_EQ(tcp.RecvUsed(), 0);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].text, u"shit return !");
  EXPECT_EQ(Messages()[0].kind, kCloseNoticeKind);
}

}  // namespace
}  // namespace vaelmoor
