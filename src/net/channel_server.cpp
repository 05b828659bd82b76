/*
 * Runs the login link: takes received bytes apart into framed packets and raw channel tables, and
 * builds, frames and sends the requests. Received bytes pass from OnReceive through OnData into
 * the ring, where CutFrames tries the head for a channel table first and for a frame second. A
 * table goes to the character selection, a frame's payload to OnPacket. The ring keeps an
 * incomplete message between reads, so the next read continues where the last one stopped.
 */
#include "net/channel_server.h"

#include <algorithm>
#include <cstring>

#include "core/chapter_machine.h"
#include "core/launch_forms.h"
#include "net/char_select_port.h"
#include "net/client_version_port.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {

CChannelServer& GetChannelServer() {
  static CChannelServer server;
  return server;
}

// The login server's address and port are read here once, when GetChannelServer is first called; a
// later Connect replaces both.
CChannelServer::CChannelServer() : scratch_(new uint8_t[kTcpRecvCapacity]) {
  address_ = CutToPlace(LoginServerAddress, 20);
  port_ = CutToPlace(LoginServerPort, 8);
}

CChannelServer::~CChannelServer() {
  groups_.clear();
}

int32_t CChannelServer::Connect(uint32_t mode, uint32_t, const std::string& address,
                                const std::string& port) {
  // Tested before the fields are set, so a refused call leaves address_ and port_ as they were for
  // the active link.
  if (IsActive()) return 0;
  address_ = CutToPlace(address, 20);
  port_ = CutToPlace(port, 8);
  connect_mode_ = mode;
  SetConnCode(2);
  if (MyTcp::Connect(address_, port_, 100) == 0) {
    const int32_t level = AccountLevel.load();
    const std::string text =
        (level == 1 || level == 2)
            ? FormatA("ChannelServerConnectFail IP[%s]/Port[%s]", address_, port_)
            : std::string("ChannelServerConnectFail");
    ShowMessageBoxA(text, "connectFail", MB_OK);
    return 0;
  }
  SelectEvents(kChannelServerMessage, kFdRead | kFdWrite | kFdClose);
  SleepMs(100);
  return 1;
}

int32_t CChannelServer::OnReceive() {
  const int32_t got = ReadPending(scratch_.get());
  if (got < 0) return -1;
  OnData(scratch_.get(), got);
  return got;
}

void CChannelServer::OnData(const uint8_t* bytes, int32_t count) {
  // Fed in pieces, each cut before the next goes in: a large read then needs no more ring than
  // one frame and one piece.
  while (count > 0) {
    // Half the ring is 4096 bytes: a read of 10000 goes in as 4096, 4096 and 1808.
    const int32_t piece = std::min(count, kRingCapacity / 2);
    ring_.PutData(bytes, piece);
    CutFrames();
    bytes += piece;
    count -= piece;
  }
}

void CChannelServer::CutFrames() {
  std::vector<uint8_t> payload;
  int32_t length = 0;
  // A dropped bad header ends an ExtractFrame with 0 but leaves the ring changed: look again,
  // so a good frame behind it is not held back until the server sends something else.
  int32_t held = ring_.HeldBytes();
  while (held > 0) {
    // The table must be tried first: ExtractFrame would skip a marker standing at the head. For
    // the same reason -1 ends the loop, or the part of the table already held would be eaten.
    const int32_t table = ExtractChannelTable();
    if (table < 0) break;
    if (table == 1) {
      held = ring_.HeldBytes();
      continue;
    }
    if (ExtractFrame(payload, length) == 1) {
      // The next frame reuses this vector, so OnPacket has to copy whatever it wants to keep.
      OnPacket(length, payload.data());
    } else if (ring_.HeldBytes() == held) {
      break;
    }
    held = ring_.HeldBytes();
  }
}

int32_t CChannelServer::ExtractChannelTable() {
  const int32_t held = ring_.HeldBytes();
  uint8_t head[kFieldMsgHeaderSize] = {};
  ring_.Peek(head, std::min(held, kFieldMsgHeaderSize));
  if (held < 2 || GetLe16(head) != kFieldMsgMarker) return 0;
  if (held < kFieldMsgHeaderSize) return -1;
  const uint16_t type = GetLe16(head + 2);
  const uint16_t size = GetLe16(head + 4);
  // Type, size and check are tested before waiting for the body. A chance marker is thus refused
  // at once instead of holding up the link until 7788 bytes have come.
  if (type != kChannelTableType || size != kChannelTableSize ||
      GetLe16(head + 6) != FieldMsgCheck(kFieldMsgMarker, type, size)) {
    return 0;
  }
  if (held < size) return -1;
  std::vector<uint8_t> message(size);
  ring_.Peek(message.data(), size);
  ring_.Skip(size);
  GetCharSelectPort().CopyChannelTable(message.data(), size);
  return 1;
}

int32_t CChannelServer::ExtractFrame(std::vector<uint8_t>& payload, int32_t& length) {
  int32_t held = ring_.HeldBytes();
  if (held <= 0) return 0;
  // Bytes before the first place that may start a frame (AA 55) or a raw channel table (its
  // marker; one at the head was already looked at, unless it is a lone first byte) can never
  // be read: they go now.
  int32_t start = 0;
  for (; start < held; ++start) {
    const uint8_t b = ring_.PeekByte(start);
    const bool last = start + 1 == held;
    if (b == 0xAA && (last || ring_.PeekByte(start + 1) == 0x55)) break;
    // Stopping again at a head marker that ExtractChannelTable refused would leave the ring
    // unchanged, and CutFrames would give up with good data behind it.
    if ((start > 0 || last) && b == (kFieldMsgMarker & 0xFF) &&
        (last || ring_.PeekByte(start + 1) == (kFieldMsgMarker >> 8)))
      break;
  }
  if (start > 0) {
    ring_.Skip(start);
    held -= start;
    // A possible table marker now stands at the head, so control goes back to CutFrames, which
    // tries it as a table.
    if (held == 0 || ring_.PeekByte(0) != 0xAA) return 0;
  }
  if (held < 4) return 0;
  uint8_t head[4];
  ring_.Peek(head, 4);
  // Read as signed: the length bytes FF FF give -1, which the range test below rejects like a
  // value above 8191.
  const int16_t n = static_cast<int16_t>(head[2] | (head[3] << 8));
  length = n;
  if (n < 0 || n > kMaxPayload) {
    ring_.Skip(3);
    return 0;
  }
  // A frame is its payload plus 6 bytes: with n = 10 it takes 16, and the closing 55 AA stands at
  // 14 and 15.
  if (held < n + 6) return 0;
  if (ring_.PeekByte(4 + n) != 0x55 || ring_.PeekByte(5 + n) != 0xAA) {
    ring_.Skip(3);
    return 0;
  }
  // The extra byte also keeps the vector non-empty for n = 0, so its data pointer stays valid.
  payload.resize(static_cast<size_t>(n) + 1);
  ring_.Peek(payload.data(), n, 4);
  payload[static_cast<size_t>(n)] = 0;
  ring_.Skip(n + 6);
  return 1;
}

int32_t CChannelServer::SendPacket(CPacket& packet) {
  CPacketStream& stream = packet.Write();
  if (!stream.Ok()) {
    NetLog("Login packet does not fit its stream; not sent");
    return 0;
  }
  uint8_t frame[CPacketStream::kDefaultCapacity + 6];
  const int32_t frame_length =
      BuildLoginFrame(stream.GetData(), stream.GetLength(), frame, sizeof frame);
  if (frame_length == 0) return 0;
  Send(frame, frame_length);
  return frame_length;
}

void CChannelServer::SendServerListReq(uint32_t) {
  CPacketServerListReq packet;
  SendPacket(packet);
}

void CChannelServer::SendAgentServerListReq(uint32_t server_index) {
  CPacketAgentServerListReq packet;
  packet.server_index = server_index;
  SendPacket(packet);
}

// The flag argument counts only for kAfterLauncher, which also zeroes the login number and proof
// mask; the other kinds send the kept values.
CPacketLogin BuildLoginRequest(LoginRequestKind kind, const std::string& password_proof,
                               uint8_t flag) {
  CPacketLogin packet;
  packet.account_id = WideToMultiByte(ServiceCodePage(), LoginAccountId);
  packet.password_proof = password_proof;
  packet.login_kind = static_cast<uint16_t>(AToI(LoginKind));
  packet.client_version = static_cast<uint32_t>(GetClientVersionPort().VersionFromFile());
  if (kind == LoginRequestKind::kAfterLauncher) {
    packet.login_number = 0;
    packet.proof_mask = 0;
    packet.flag = flag;
  } else {
    packet.login_number = LoginNumber.load();
    packet.proof_mask = KeptProofMask.load();
    packet.byte3 = kind == LoginRequestKind::kAgainFromStage ? 1 : 0;
  }
  return packet;
}

}  // namespace vaelmoor
