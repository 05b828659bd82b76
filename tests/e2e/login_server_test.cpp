// The test login server against the client's own login packets, frame cutter and list reader.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/hashes.h"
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

// A login as the login screen builds it: the proof made by the client's own check digest
// over the scrambled password.
CPacketLogin SampleLogin(const std::string& password = GetWorldSettings().password,
                         uint16_t number = 4321) {
  CPacketLogin login;
  login.account_id = "TESTER";
  login.login_number = number;
  login.login_kind = 0;
  login.client_version = 202606100;
  const std::string scrambled = EncodeLaunchText(password.c_str(), number);
  CMD5 md5;
  BuildLoginCheckDigest(md5, static_cast<int16_t>(number), scrambled, login.password_proof,
                        login.proof_mask);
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

  // The record file: each message named, its answer after it; the login's proof masked.
  std::ifstream record("record/login.txt");
  std::vector<ReceivedMessage> lines;
  for (std::string line; std::getline(record, line);) {
    ReceivedMessage parsed;
    ASSERT_TRUE(LoginTestServer::ParseRecordLine(line, parsed)) << line;
    EXPECT_TRUE(parsed.well_framed);
    lines.push_back(parsed);
  }
  ASSERT_EQ(lines.size(), 4u);
  const char* names[] = {"CPacketLogin", "CPacketLoginAck", "CPacketServerListReq",
                         "CPacketServerListAck"};
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].name, names[i]);
    EXPECT_EQ(lines[i].sent, i % 2 == 1) << i;
  }
  EXPECT_EQ(lines[0].payload, LoginTestServer::MaskedForRecord(messages[0].payload));
  EXPECT_NE(lines[0].payload, messages[0].payload) << "the proof is not masked";
  EXPECT_EQ(lines[2].payload, messages[1].payload);
  EXPECT_EQ(lines[1].payload, ack_bytes);
}

// Only the world's account with its password logs in: a wrong password or account gets the
// refusal, a login without a proof (the launcher form's) is taken on its account alone.
TEST_F(LoginServerTest, ChecksTheAccountAndItsPassword) {
  const WorldSettings& settings = GetWorldSettings();
  const std::string right = settings.password;
  // Each case changes the login screen's login of its password after it was built.
  struct Case {
    const char* what;
    std::string password;
    uint16_t number;
    std::function<void(CPacketLogin&)> change;
    uint8_t result;
  };
  const auto none = [](CPacketLogin&) {};
  const auto launcher = [&](CPacketLogin& l) {
    l.password_proof.clear();
    l.proof_mask = 0;
    l.login_number = 0;
    l.account_id = settings.account_id;
  };
  const uint8_t refused = LoginTestServer::kLoginRefused;
  const Case cases[] = {
      {"the password", right, 4321, none, 0},
      {"another login number", right, 9999, none, 0},
      {"a lower-case id", right, 4321, [](CPacketLogin& l) { l.account_id = "tester"; }, 0},
      {"a wrong password", "moorlighT", 4321, none, refused},
      {"an empty password", "", 4321, none, refused},
      {"a longer password", right + "x", 4321, none, refused},
      {"another account", right, 4321, [](CPacketLogin& l) { l.account_id = "TESTERS"; }, refused},
      {"a cut proof", right, 4321, [](CPacketLogin& l) { l.password_proof.resize(31); }, refused},
      {"a proof of another login number", right, 4321,
       [](CPacketLogin& l) { l.login_number = 4322; }, refused},
      {"the launcher's login", right, 4321, launcher, 0},
      {"the launcher's login of another account", right, 4321,
       [&](CPacketLogin& l) {
         launcher(l);
         l.account_id = "nobody";
       },
       refused},
  };
  LoginTestServer server(0, "record/login.txt", 10000);
  ASSERT_TRUE(server.ok());
  Peer peer(server.port());
  ASSERT_TRUE(peer.connected());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPacketLogin login = SampleLogin(c.password, c.number);
    c.change(login);
    peer.Send(Frame(login));
    const auto bytes = peer.NextAnswer();
    ASSERT_FALSE(bytes.empty());
    CPacketLoginAck ack;
    ack.Stream() = CPacketStream(bytes.data(), static_cast<int32_t>(bytes.size()));
    ack.Read();
    ASSERT_TRUE(ack.Stream().Ok());
    EXPECT_EQ(ack.result, c.result);
    EXPECT_EQ(ack.login_number, login.login_number);
  }
  server.Stop();
  // No record line carries a proof.
  std::ifstream record("record/login.txt");
  int logins = 0;
  for (std::string line; std::getline(record, line);) {
    ReceivedMessage parsed;
    ASSERT_TRUE(LoginTestServer::ParseRecordLine(line, parsed)) << line;
    if (parsed.name != "CPacketLogin") continue;
    ++logins;
    CPacketLogin kept;
    kept.Stream() =
        CPacketStream(parsed.payload.data(), static_cast<int32_t>(parsed.payload.size()));
    kept.Read();
    ASSERT_TRUE(kept.Stream().Ok());
    EXPECT_EQ(kept.password_proof.find_first_not_of('*'), std::string::npos) << line;
  }
  EXPECT_EQ(logins, static_cast<int>(std::size(cases)));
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
  ReceivedMessage message{3, true, {0x30, 0x00, 0xFF}, true};
  message.name = "CPacketLogin";
  const std::string line = LoginTestServer::RecordLine(message, "04:05:06.789");
  EXPECT_EQ(line, "04:05:06.789 out CPacketLogin 3 ok 3 3000FF");
  ReceivedMessage parsed;
  ASSERT_TRUE(LoginTestServer::ParseRecordLine(line, parsed));
  EXPECT_EQ(parsed.payload, message.payload);
  EXPECT_EQ(parsed.connection, 3);
  EXPECT_TRUE(parsed.sent);
  EXPECT_EQ(parsed.name, "CPacketLogin");
  for (const char* bad : {"t in N 3 ok 4 3000FF", "t in N 3 maybe 3 3000FF", "t in N x ok 1 30",
                          "t sideways N 1 ok 1 30", "3 ok 3 3000FF"}) {
    EXPECT_FALSE(LoginTestServer::ParseRecordLine(bad, parsed)) << bad;
  }
  ASSERT_TRUE(LoginTestServer::ParseRecordLine("t in - 1 ok 0", parsed));
  EXPECT_TRUE(parsed.payload.empty());
  EXPECT_FALSE(parsed.sent);
  // The time is the wall clock's, to the millisecond.
  const std::string time = LoginTestServer::RecordTime();
  ASSERT_EQ(time.size(), 12u) << time;
  EXPECT_EQ(time[2], ':');
  EXPECT_EQ(time[5], ':');
  EXPECT_EQ(time[8], '.');
}

// The record masks a login's password proof, and only that; a login cut inside its fields
// keeps its length and never has a byte masked past its end.
TEST(LoginRecordLineTest, MasksTheProofOfALogin) {
  CPacketLogin login = SampleLogin();
  CPacketStream& bytes = login.Write();
  const std::vector<uint8_t> payload(bytes.GetData(), bytes.GetData() + bytes.GetLength());
  const std::vector<uint8_t> masked = LoginTestServer::MaskedForRecord(payload);
  ASSERT_EQ(masked.size(), payload.size());
  CPacketLogin kept;
  kept.Stream() = CPacketStream(masked.data(), static_cast<int32_t>(masked.size()));
  kept.Read();
  ASSERT_TRUE(kept.Stream().Ok());
  EXPECT_EQ(kept.account_id, login.account_id);
  EXPECT_EQ(kept.password_proof, std::string(login.password_proof.size(), '*'));
  EXPECT_EQ(kept.login_number, login.login_number);
  EXPECT_EQ(kept.proof_mask, login.proof_mask);
  const std::vector<uint8_t> list{'2'};
  EXPECT_EQ(LoginTestServer::MaskedForRecord(list), list);
  for (size_t cut : {size_t{1}, size_t{2}, size_t{5}, size_t{12}}) {
    const std::vector<uint8_t> part(payload.begin(), payload.begin() + static_cast<long>(cut));
    EXPECT_EQ(LoginTestServer::MaskedForRecord(part).size(), part.size()) << cut;
  }
}

}  // namespace
}  // namespace vaelmoor::world
