// The test login server against the client's own login packets, frame cutter and list reader.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "net/channel_server.h"
#include "net/packet.h"
#include "platform/clock.h"
#include "platform/socket_tcp.h"
#include "support/scratch_dir.h"
#include "world/login_server.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

std::vector<uint8_t> Frame(CPacket& packet) {
  CPacketStream& stream = packet.Write();
  std::vector<uint8_t> frame(static_cast<size_t>(stream.GetLength()) + 6);
  const int32_t n = BuildLoginFrame(stream.GetData(), stream.GetLength(), frame.data(),
                                    static_cast<int32_t>(frame.size()));
  frame.resize(static_cast<size_t>(n));
  return frame;
}

// A plain loopback peer standing in for the client's socket.
class Peer {
 public:
  explicit Peer(uint16_t port) : socket_(TcpCreate()) {
    connected_ = TcpConnect(socket_, ParseInetAddr("127.0.0.1"), port, 2000);
  }
  ~Peer() { SocketClose(socket_); }
  bool connected() const { return connected_; }
  void Send(const std::vector<uint8_t>& bytes) {
    ASSERT_EQ(SocketSend(socket_, bytes.data(), static_cast<int32_t>(bytes.size())),
              static_cast<int32_t>(bytes.size()));
  }
  // The next answer, cut by the client's own frame cutter; empty when none came in time.
  std::vector<uint8_t> NextAnswer(uint32_t timeout_ms = 3000) {
    const uint32_t start = TickCount();
    for (;;) {
      std::vector<uint8_t> payload;
      int32_t length = 0;
      if (cutter_.ExtractFrame(payload, length) == 1) {
        payload.resize(static_cast<size_t>(length));
        return payload;
      }
      if (TickCount() - start > timeout_ms) return {};
      const int32_t waiting = SocketPendingBytes(socket_);
      if (waiting > 0) {
        std::vector<uint8_t> bytes(static_cast<size_t>(waiting));
        const int32_t got = SocketRecv(socket_, bytes.data(), waiting);
        if (got > 0) cutter_.Ring().PutData(bytes.data(), got);
      } else {
        SleepMs(5);
      }
    }
  }

 private:
  SocketHandle socket_;
  bool connected_ = false;
  CChannelServer cutter_;
};

CPacketLogin SampleLogin() {
  CPacketLogin login;
  login.account_id = "TESTER";
  login.password_proof = "0123456789ABCDEF";
  login.login_number = 4321;
  login.login_kind = 0;
  login.proof_mask = 0x55AA1234;
  login.client_version = 202606100;
  return login;
}

class LoginServerTest : public test::ScratchDirTest {};

// A login answered with success and the same login number, then a server list that the
// client's own reader takes apart; every message recorded in memory and in the record file.
TEST_F(LoginServerTest, AnswersLoginAndServerListAndRecordsBoth) {
  LoginTestServer server(0, "record/login.txt", 10000);
  ASSERT_TRUE(server.ok());
  Peer peer(server.port());
  ASSERT_TRUE(peer.connected());

  CPacketLogin login = SampleLogin();
  peer.Send(Frame(login));
  const auto ack_bytes = peer.NextAnswer();
  ASSERT_FALSE(ack_bytes.empty());
  CPacketLoginAck ack;
  ack.Stream() = CPacketStream(ack_bytes.data(), static_cast<int32_t>(ack_bytes.size()));
  ack.Read();
  ASSERT_TRUE(ack.Stream().Ok());
  EXPECT_EQ(ack.GetType(), static_cast<uint32_t>('1'));
  EXPECT_EQ(ack.result, 0);
  EXPECT_EQ(ack.login_number, 4321);

  CPacketServerListReq request;
  peer.Send(Frame(request));
  const auto list = peer.NextAnswer();
  ASSERT_GT(list.size(), 1u);
  ASSERT_EQ(list[0], '3');
  CChannelServer reader;
  ASSERT_TRUE(reader.FillServerList(list.data() + 1, static_cast<int32_t>(list.size() - 1)));
  ASSERT_EQ(reader.GetServerGroups().size(), 1u);
  const WorldSettings& settings = GetWorldSettings();
  const auto& group = *reader.GetServerGroups().begin()->second;
  EXPECT_EQ(group.group_id, settings.group_id);
  ASSERT_EQ(group.servers.size(), settings.channel_count);
  int expected_id = 1;
  for (const auto& [id, info] : group.servers) {
    SCOPED_TRACE(id);
    EXPECT_EQ(id, expected_id++);
    EXPECT_EQ(info->server_id, id);
    EXPECT_EQ(info->address, settings.server_address);
    EXPECT_EQ(info->port, settings.channel_base_port + static_cast<uint32_t>(id) - 1u);
    // Users, capacity and state (1 open) as the channel table takes them; every channel has
    // room below the 90 % crowding line, so a player may enter each.
    EXPECT_EQ(info->value2, settings.channel_capacity);
    EXPECT_EQ(info->value5, 1);
    EXPECT_LT(info->value1 * 10, settings.channel_capacity * 9);
    EXPECT_EQ(info->value1, LoginTestServer::ChannelUsers(static_cast<uint16_t>(id)));
  }
  for (int i = 0; i < 13; ++i) EXPECT_EQ(reader.GetOrderBytes()[i], i);

  ASSERT_TRUE(server.WaitForType('2', 2000));
  server.Stop();
  const auto messages = server.Messages();
  ASSERT_EQ(messages.size(), 2u);
  CPacketStream& sent = login.Write();
  EXPECT_EQ(messages[0].payload,
            std::vector<uint8_t>(sent.GetData(), sent.GetData() + sent.GetLength()));
  EXPECT_EQ(messages[1].payload, std::vector<uint8_t>{'2'});

  std::ifstream record("record/login.txt");
  std::string line;
  for (const ReceivedMessage& expected : messages) {
    ASSERT_TRUE(std::getline(record, line));
    ReceivedMessage parsed;
    ASSERT_TRUE(LoginTestServer::ParseRecordLine(line, parsed)) << line;
    EXPECT_TRUE(parsed.well_framed);
    EXPECT_EQ(parsed.payload, expected.payload);
  }
  EXPECT_FALSE(std::getline(record, line));
}

// After a server is chosen the client asks for the agent servers, then selects a channel: the
// agent answer names the character-select and messenger servers, the selection answers with the
// chosen channel's address and port, and a channel the list does not hold is refused.
TEST_F(LoginServerTest, AnswersAgentListAndChannelSelection) {
  LoginTestServer server(0, {}, 10000);
  ASSERT_TRUE(server.ok());
  Peer peer(server.port());
  ASSERT_TRUE(peer.connected());
  const WorldSettings& settings = GetWorldSettings();

  CPacketAgentServerListReq agents;
  agents.server_index = 0;
  peer.Send(Frame(agents));
  const auto agent_bytes = peer.NextAnswer();
  ASSERT_FALSE(agent_bytes.empty());
  CPacketAgentServerListAck agent_ack;
  agent_ack.Stream() = CPacketStream(agent_bytes.data(), static_cast<int32_t>(agent_bytes.size()));
  agent_ack.Read();
  ASSERT_TRUE(agent_ack.Stream().Ok());
  EXPECT_EQ(agent_ack.GetType(), static_cast<uint32_t>('<'));
  EXPECT_EQ(agent_ack.text1, settings.server_address);
  EXPECT_EQ(agent_ack.text2, std::to_string(settings.channel_base_port));
  EXPECT_EQ(agent_ack.text3, settings.server_address);
  EXPECT_EQ(agent_ack.text4, std::to_string(settings.messenger_port));

  struct Case {
    uint16_t group, channel;
    uint8_t result;
  };
  const Case cases[] = {
      {settings.group_id, 1, 0},
      {settings.group_id, settings.channel_count, 0},
      {settings.group_id, 0, LoginTestServer::kSelectRefused},
      {settings.group_id, static_cast<uint16_t>(settings.channel_count + 1),
       LoginTestServer::kSelectRefused},
      {static_cast<uint16_t>(settings.group_id + 1), 1, LoginTestServer::kSelectRefused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << "/" << c.channel);
    CPacketSelectServer select;
    select.group_id = c.group;
    select.server_id = c.channel;
    peer.Send(Frame(select));
    const auto bytes = peer.NextAnswer();
    ASSERT_FALSE(bytes.empty());
    CPacketServerAck ack;
    ack.Stream() = CPacketStream(bytes.data(), static_cast<int32_t>(bytes.size()));
    ack.Read();
    ASSERT_TRUE(ack.Stream().Ok());
    EXPECT_EQ(ack.GetType(), static_cast<uint32_t>('5'));
    EXPECT_EQ(ack.result, c.result);
    if (c.result == 0) {
      EXPECT_EQ(ack.address, settings.server_address);
      EXPECT_EQ(ack.port, settings.field_base_port + static_cast<uint32_t>(c.channel) - 1u);
    }
  }
  server.Stop();
  const auto messages = server.Messages();
  ASSERT_EQ(messages.size(), 1u + std::size(cases));
  EXPECT_EQ(messages[0].payload.front(), ';');
  for (size_t i = 1; i < messages.size(); ++i) EXPECT_EQ(messages[i].payload.front(), '4');
}

// Frames are cut wherever TCP splits them: byte by byte, two in one send, split in the middle.
TEST_F(LoginServerTest, CutsFramesHoweverTheyArrive) {
  CPacketServerListReq request;
  const auto one = Frame(request);
  CPacketLogin login = SampleLogin();
  const auto two = Frame(login);
  std::vector<uint8_t> both(one);
  both.insert(both.end(), two.begin(), two.end());

  const std::vector<std::vector<size_t>> splits = {
      {both.size()}, {3, both.size() - 3}, {7, 1, 2, both.size() - 10}};
  for (const auto& split : splits) {
    LoginTestServer server(0, {}, 10000);
    ASSERT_TRUE(server.ok());
    Peer peer(server.port());
    ASSERT_TRUE(peer.connected());
    size_t at = 0;
    for (size_t n : split) {
      peer.Send(std::vector<uint8_t>(both.begin() + static_cast<long>(at),
                                     both.begin() + static_cast<long>(at + n)));
      at += n;
      SleepMs(20);
    }
    ASSERT_TRUE(server.WaitForType('0', 2000));
    server.Stop();
    const auto messages = server.Messages();
    ASSERT_EQ(messages.size(), 2u) << split.size();
    EXPECT_EQ(messages[0].payload, std::vector<uint8_t>{'2'});
    EXPECT_EQ(messages[1].payload.front(), '0');
    EXPECT_EQ(messages[1].payload.size(), two.size() - 6);
  }
}

// A frame the client should never send is recorded as it came and the link is dropped, so a
// framing fault of the client shows in the record instead of being passed over.
TEST_F(LoginServerTest, RecordsMalformedFramesAsBad) {
  const std::vector<std::vector<uint8_t>> cases = {
      {0xAA, 0x55, 0x01, 0x00, '2', 0x55, 0xAB},  // wrong end mark
      {0xAA, 0x55, 0x00, 0x20, '2'},              // length 8192
      {0x01, 0x02, 0x03, 0x04, 0x05},             // no start mark
  };
  for (const auto& bytes : cases) {
    LoginTestServer server(0, {}, 10000);
    Peer peer(server.port());
    ASSERT_TRUE(peer.connected());
    peer.Send(bytes);
    for (int i = 0; i < 200 && server.Messages().empty(); ++i) SleepMs(10);
    server.Stop();
    const auto messages = server.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(messages[0].well_framed);
    EXPECT_EQ(messages[0].payload, bytes);
    EXPECT_TRUE(peer.NextAnswer(100).empty());
  }
}

TEST(LoginRecordLineTest, RoundTripsAndRefusesDamage) {
  ReceivedMessage message{3, true, {0x30, 0x00, 0xFF}};
  const std::string line = LoginTestServer::RecordLine(message);
  EXPECT_EQ(line, "3 ok 3 3000FF");
  ReceivedMessage parsed;
  ASSERT_TRUE(LoginTestServer::ParseRecordLine(line, parsed));
  EXPECT_EQ(parsed.payload, message.payload);
  EXPECT_EQ(parsed.connection, 3);
  for (const char* bad : {"3 ok 4 3000FF", "3 maybe 3 3000FF", "x ok 1 30"}) {
    EXPECT_FALSE(LoginTestServer::ParseRecordLine(bad, parsed)) << bad;
  }
  ASSERT_TRUE(LoginTestServer::ParseRecordLine("1 ok 0", parsed));
  EXPECT_TRUE(parsed.payload.empty());
}

}  // namespace
}  // namespace vaelmoor::world
