/*
 * Runs a small login server on one listening port: a worker thread serves the links, cuts their
 * bytes into frames, records every message and answers four of the request types. Bytes gather in
 * a per-link buffer in ServeConnection, CutFrames takes whole frames from it, and Answer wraps a
 * built payload in a frame and sends it. The message list and the record file are shared between
 * the worker's side and the public calls, so Record, Messages and WaitForType take the same mutex.
 * The answer builders and record helpers are static and work from their arguments and the global
 * settings. Stop must finish before the listener is closed, which the destructor sees to.
 */
#include "world/login_server.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <sstream>

#include "core/command_line.h"
#include "core/hashes.h"
#include "net/packet.h"
#include "platform/clock.h"
#include "world/peer_connections.h"
#include "world/world_settings.h"

namespace vaelmoor::world {
namespace {

// Counts the payload alone; with the six bytes around it a frame is at most 8197 bytes, which
// bounds how much an unfinished frame can make a link wait for.
constexpr int32_t kMaxPayload = 8191;
constexpr uint32_t kAcceptWaitMs = 50;

// Copies the bytes out, so that an answer outlives the local packet or stream it was written in.
std::vector<uint8_t> StreamBytes(CPacketStream& stream) {
  return std::vector<uint8_t>(stream.GetData(), stream.GetData() + stream.GetLength());
}

std::vector<uint8_t> PacketBytes(CPacket& packet) {
  return StreamBytes(packet.Write());
}

}  // namespace

LoginTestServer::LoginTestServer(uint16_t port, std::filesystem::path record_path,
                                 uint32_t lifetime_ms, uint16_t channel_base_port,
                                 uint16_t field_base_port, uint16_t messenger_port)
    : listener_(TcpListenLoopback(port)),
      lifetime_ms_(lifetime_ms),
      channel_base_port_(channel_base_port),
      field_base_port_(field_base_port),
      messenger_port_(messenger_port) {
  // Without a listener no worker is started: the server counts as finished at once and Stop()
  // finds nothing to join.
  if (listener_ == kInvalidSocket) {
    finished_ = true;
    return;
  }
  port_ = SocketBoundPort(listener_);
  if (!record_path.empty()) {
    // A bare file name has an empty parent path, and then there is no directory to create.
    if (record_path.has_parent_path())
      std::filesystem::create_directories(record_path.parent_path());
    // Each start empties an earlier record at the same path.
    record_.open(record_path, std::ios::out | std::ios::trunc);
  }
  // Started last, because the worker uses the listener and the record file set up above.
  worker_ = std::thread([this] { Serve(); });
}

LoginTestServer::~LoginTestServer() {
  // The join comes first: the worker still accepts on the listener until Stop() returns.
  Stop();
  SocketClose(listener_);
}

void LoginTestServer::Stop() {
  stop_ = true;
  // The check lets the destructor call this again after an explicit Stop(), and covers a server
  // whose worker never started.
  if (worker_.joinable()) worker_.join();
}

std::vector<ReceivedMessage> LoginTestServer::Messages() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return messages_;
}

// Looks through the whole list on each pass, so a message that came before the call counts too.
// Only received messages are in that list, so an answer's type is not found here.
bool LoginTestServer::WaitForType(uint8_t type, uint32_t timeout_ms) const {
  const uint32_t start = TickCount();
  for (;;) {
    {
      // The inner scope frees the mutex before the sleep; otherwise Record could not add the
      // awaited message meanwhile.
      std::lock_guard<std::mutex> lock(mutex_);
      for (const auto& m : messages_) {
        if (m.well_framed && !m.payload.empty() && m.payload[0] == type) return true;
      }
    }
    // Tested after the search, so a timeout of 0 still looks once.
    if (TickCount() - start >= timeout_ms) return false;
    SleepMs(10);
  }
}

void LoginTestServer::Serve() {
  ServeConnections({listener_}, stop_, lifetime_ms_, kAcceptWaitMs,
                   [this](SocketHandle peer, int32_t id) { ServeConnection(peer, id); });
  // Set only once ServeConnections has returned, whether through Stop() or the lifetime.
  finished_ = true;
}

void LoginTestServer::ServeConnection(SocketHandle peer, int32_t connection) {
  const uint32_t start = TickCount();
  // Holds the bytes not yet cut into frames, since one read may bring part of a frame or several
  // at once.
  std::vector<uint8_t> pending;
  // The peer socket is blocking: only read what is waiting, so Stop() is seen within a tick.
  // A peer that went away just stays quiet until the server stops.
  while (!stop_ && TickCount() - start < lifetime_ms_) {
    const PeerRead read = ReadWaiting(peer, pending);
    if (read == PeerRead::kClosed) return;
    if (read == PeerRead::kNothing) continue;
    if (!CutFrames(pending, peer, connection)) return;
  }
}

// Takes every whole frame off the front of `pending`. True means the rest is too short and more
// bytes are needed; false means the framing is broken and the link ends. A frame is AA 55, the
// payload length in two bytes, low byte first, the payload, then 55 AA: a payload of the single
// byte '2' travels as AA 55 01 00 32 55 AA.
bool LoginTestServer::CutFrames(std::vector<uint8_t>& pending, SocketHandle peer,
                                int32_t connection) {
  for (;;) {
    if (pending.size() < 4) return true;
    if (pending[0] != 0xAA || pending[1] != 0x55) {
      // The client never sends bytes outside a frame: keep what came and drop the link.
      Record({connection, false, pending});
      return false;
    }
    // Read as a signed 16-bit number, so FF FF gives -1 and is refused below.
    const int32_t length = static_cast<int16_t>(pending[2] | (pending[3] << 8));
    if (length < 0 || length > kMaxPayload) {
      Record({connection, false, pending});
      return false;
    }
    const size_t frame = static_cast<size_t>(length) + 6;
    // The length is already checked, so waiting here is for at most kMaxPayload + 6 bytes.
    if (pending.size() < frame) return true;
    ReceivedMessage message{
        connection, true, std::vector<uint8_t>(pending.begin() + 4, pending.begin() + 4 + length)};
    if (pending[4 + length] != 0x55 || pending[5 + length] != 0xAA) {
      message.well_framed = false;
      // A bad end marker puts the whole frame, markers and length included, in the payload, so the
      // record shows what was wrong.
      message.payload.assign(pending.begin(), pending.begin() + static_cast<long>(frame));
      Record(message);
      return false;
    }
    // Must come before the `continue` below, or an empty frame would stay at the front and be cut
    // again without end.
    pending.erase(pending.begin(), pending.begin() + static_cast<long>(frame));
    Record(message);
    // An empty payload is well framed and recorded, but has no type byte to switch on.
    if (message.payload.empty()) continue;
    switch (message.payload[0]) {
      case '0': {
        CPacketLogin login;
        login.Stream() =
            CPacketStream(message.payload.data(), static_cast<int32_t>(message.payload.size()));
        login.Read();
        // The account is compared only when the packet was read in full. A refusal is an ordinary
        // answer and leaves the link open.
        const bool proven = login.Stream().Ok() && ProvesAccount(login, GetWorldSettings());
        Answer(peer, connection, LoginAnswer(login.login_number, proven ? 0 : kLoginRefused));
        break;
      }
      case '2':
        Answer(peer, connection, ServerListAnswer(channel_base_port_));
        break;
      case ';':
        Answer(peer, connection, AgentListAnswer(channel_base_port_, messenger_port_));
        break;
      case '4': {
        CPacketSelectServer select;
        select.Stream() =
            CPacketStream(message.payload.data(), static_cast<int32_t>(message.payload.size()));
        select.Read();
        Answer(peer, connection,
               select.Stream().Ok()
                   ? SelectServerAnswer(select.group_id, select.server_id, field_base_port_)
                   : SelectServerAnswer(0, 0, field_base_port_));
        break;
      }
      default:
        break;  // recorded; nothing to answer
    }
  }
}

void LoginTestServer::Record(const ReceivedMessage& message) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Sent messages go to the file only; the list keeps received ones, with their payloads unmasked.
  if (!message.sent) messages_.push_back(message);
  if (record_.is_open()) {
    ReceivedMessage kept = message;
    kept.name = LoginMessageName(message);
    kept.payload = MaskedForRecord(message.payload);
    record_ << RecordLine(kept, RecordTime()) << '\n';
    // Flushed per line, so the file can be followed while the server runs.
    record_.flush();
  }
}

void LoginTestServer::Answer(SocketHandle peer, int32_t connection,
                             const std::vector<uint8_t>& payload) {
  // Recorded before the send, so the line is there even if the send fails. The last value marks
  // the message as sent.
  Record({connection, true, payload, true});
  std::vector<uint8_t> frame(payload.size() + 6);
  const int32_t length = BuildLoginFrame(payload.data(), static_cast<int32_t>(payload.size()),
                                         frame.data(), static_cast<int32_t>(frame.size()));
  if (length > 0) SocketSend(peer, frame.data(), length);
}

std::vector<uint8_t> LoginTestServer::LoginAnswer(uint16_t login_number, uint8_t result) {
  CPacketLoginAck ack;
  ack.result = result;
  ack.account_state = 0;
  ack.account_level = 0;
  ack.second_password_state = 0;
  ack.login_number = login_number;
  return PacketBytes(ack);
}

// Checks the account id without regard to case, then the password proof. The proof is the hex
// digest of the login number and a constant, with some characters replaced by those of the
// scrambled password; collecting the replaced ones in order must give that scrambled text back.
bool LoginTestServer::ProvesAccount(const CPacketLogin& login, const WorldSettings& settings) {
  if (login.account_id.size() != settings.account_id.size()) return false;
  for (size_t i = 0; i < login.account_id.size(); ++i) {
    if (std::toupper(static_cast<unsigned char>(login.account_id[i])) !=
        std::toupper(static_cast<unsigned char>(settings.account_id[i])))
      return false;
  }
  const std::string& proof = login.password_proof;
  // A login without a proof is accepted on its account id alone.
  if (proof.empty()) return true;
  // The login number enters the digest as signed decimal text: 65535 is written as "-1".
  const std::string plain =
      CMD5().HexDigest(std::to_string(static_cast<int16_t>(login.login_number)) +
                       std::to_string(GetLoginDigestSettings().constant));
  if (proof.size() != plain.size()) return false;
  const std::string scrambled = EncodeLaunchText(settings.password.c_str(), login.login_number);
  std::string replaced;
  for (size_t p = 0; p < proof.size(); ++p) {
    // A replaced character may happen to equal the digest's own, so the mask bit marks it as well.
    // With digest "ab12", proof "Xb12" and mask bit 1 set, "Xb" is collected. The `p < 32` test
    // keeps the shift within the mask's bits.
    if (proof[p] != plain[p] || (p < 32 && (login.proof_mask >> p & 1u) != 0)) replaced += proof[p];
  }
  // The digest has room for only as many characters as its own length, so a longer scrambled text
  // is compared by its beginning.
  return replaced == scrambled.substr(0, std::min(scrambled.size(), plain.size()));
}

uint32_t LoginTestServer::ChannelUsers(uint16_t channel_id) {
  // A quiet, a lively and a busy (but not full) channel, then the same again.
  static constexpr uint32_t kUsers[] = {18, 52, 77};
  // Adding 2 equals subtracting 1 modulo 3, without going below zero for id 0: channels 1, 2 and 3
  // give 18, 52 and 77, and channel 4 gives 18 again.
  return kUsers[(channel_id + 2u) % std::size(kUsers)];
}

std::vector<uint8_t> LoginTestServer::ServerListAnswer(uint16_t channel_base_port) {
  const WorldSettings& settings = GetWorldSettings();
  CPacketStream stream;
  stream.PutU8('3');
  for (uint8_t i = 0; i < 13; ++i) stream.PutU8(i);  // the plain order 0..12
  stream.PutU32(1);                                  // groups
  stream.PutU16(settings.group_id).PutU32(settings.channel_count);
  for (uint16_t id = 1; id <= settings.channel_count; ++id) {
    // first word, id, address, port, users, capacity, kind, flags, state (1 open), second word
    stream.PutU16(1).PutU16(id).PutString(settings.server_address);
    // Channels take consecutive ports: with base 7000, channel 3 is at 7002. SelectServerAnswer
    // counts the field ports the same way.
    stream.PutU32(static_cast<uint32_t>(channel_base_port) + id - 1u);
    stream.PutU32(ChannelUsers(id)).PutU32(settings.channel_capacity).PutU32(0).PutU32(0);
    stream.PutU8(1).PutU32(0);
  }
  return StreamBytes(stream);
}

std::vector<uint8_t> LoginTestServer::AgentListAnswer(uint16_t channel_base_port,
                                                      uint16_t messenger_port) {
  const WorldSettings& settings = GetWorldSettings();
  CPacketAgentServerListAck ack;
  ack.text1 = settings.server_address;
  // This answer carries its ports as decimal text, unlike the numeric ports of the other two
  // lists.
  ack.text2 = std::to_string(channel_base_port);
  ack.text3 = settings.server_address;
  ack.text4 = std::to_string(messenger_port);
  return PacketBytes(ack);
}

std::vector<uint8_t> LoginTestServer::SelectServerAnswer(uint16_t group_id, uint16_t channel_id,
                                                         uint16_t field_base_port) {
  const WorldSettings& settings = GetWorldSettings();
  CPacketServerAck ack;
  if (group_id != settings.group_id || channel_id < 1 || channel_id > settings.channel_count) {
    // Only the result is set; address and port stay as the packet's constructor left them.
    ack.result = kSelectRefused;
    return PacketBytes(ack);
  }
  ack.result = 0;
  ack.address = settings.server_address;
  ack.port = static_cast<uint32_t>(field_base_port) + channel_id - 1u;
  ack.second_word = 0;
  return PacketBytes(ack);
}

// Writes fields parted by single spaces: time, direction, name, connection, state, payload size,
// hex bytes. A one-byte '2' received on connection 1 ends in "in CPacketServerListReq 1 ok 1 32".
// An unnamed message gets "-", because ParseRecordLine reads by words and a missing one would
// shift the rest.
std::string LoginTestServer::RecordLine(const ReceivedMessage& message, const std::string& time) {
  std::string line = time + (message.sent ? " out " : " in ") +
                     (message.name.empty() ? std::string("-") : message.name) + " " +
                     std::to_string(message.connection) + (message.well_framed ? " ok " : " bad ") +
                     std::to_string(message.payload.size()) + " ";
  char hex[3];
  for (uint8_t b : message.payload) {
    std::snprintf(hex, sizeof(hex), "%02X", b);
    line += hex;
  }
  return line;
}

// Reads back what RecordLine writes; the time is read but not kept. On false, `message` may
// already hold some of the line's fields, so it should not be used.
bool LoginTestServer::ParseRecordLine(const std::string& line, ReceivedMessage& message) {
  std::istringstream in(line);
  std::string time, direction, state, hex;
  size_t length = 0;
  if (!(in >> time >> direction >> message.name >> message.connection >> state >> length))
    return false;
  if (direction != "in" && direction != "out") return false;
  message.sent = direction == "out";
  in >> hex;  // absent for an empty payload
  if ((state != "ok" && state != "bad") || hex.size() != length * 2) return false;
  for (char c : hex) {
    // Checked before the conversion, since std::stoul throws on text without digits and would take
    // "1G" as 1.
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  message.well_framed = state == "ok";
  message.payload.clear();
  for (size_t i = 0; i < hex.size(); i += 2) {
    message.payload.push_back(static_cast<uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
  }
  return true;
}

std::string LoginTestServer::RecordTime() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  // UTC, so record times do not depend on the machine's time zone.
  gmtime_r(&seconds, &utc);
  char text[16];
  std::snprintf(text, sizeof(text), "%02d:%02d:%02d.%03d", utc.tm_hour, utc.tm_min, utc.tm_sec,
                static_cast<int>(ms));
  return text;
}

std::string LoginTestServer::LoginMessageName(const ReceivedMessage& message) {
  // Comes first because a bad frame's payload holds raw bytes, whose first one is not a message
  // type.
  if (!message.well_framed) return "BadFrame";
  if (message.payload.empty()) return "Empty";
  switch (message.payload[0]) {
    case '0':
      return "CPacketLogin";
    case '1':
      return "CPacketLoginAck";
    case '2':
      return "CPacketServerListReq";
    case '3':
      return "CPacketServerListAck";
    case '4':
      return "CPacketSelectServer";
    case '5':
      return "CPacketServerAck";
    case '6':
      return "CPacketLogMsg";
    case '9':
      return "CPacketSubPasswordReq";
    case ':':
      return "CPacketSubPasswordAck";
    case ';':
      return "CPacketAgentServerListReq";
    case '<':
      return "CPacketAgentServerListAck";
    case '=':
      return "CPacketGoogleOTPLogin";
    case 's':
      return "CPacketAuthXLauncherAck";
    default:
      return "Unknown";
  }
}

// Overwrites the password proof of a login with '*' and keeps the length, so the size in the
// record line still fits. For '0', 03 00 "abc", 04 00 "wxyz" the proof's count is at 6 and bytes 8
// to 11 are masked.
std::vector<uint8_t> LoginTestServer::MaskedForRecord(const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> out = payload;
  if (out.empty() || out[0] != '0') return out;
  // The type byte, the account id's count and bytes, then the proof's count and bytes.
  size_t at = 1;
  if (at + 2 > out.size()) return out;
  at += 2 + (out[at] | out[at + 1] << 8);
  if (at + 2 > out.size()) return out;
  const size_t count = out[at] | out[at + 1] << 8;
  at += 2;
  // The count comes from the client and may exceed what is there, so the end is held to the
  // payload's size.
  for (size_t i = at; i < std::min(at + count, out.size()); ++i) out[i] = '*';
  return out;
}

}  // namespace vaelmoor::world
