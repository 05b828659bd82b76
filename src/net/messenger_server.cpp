/*
 * Runs the messenger link: it frames and seals outgoing messages and turns received bytes back
 * into messages. Connect resets the state and opens the socket, but Send refuses messages until
 * OnSessionStart has set the cipher keys. Send seals a message, wraps it in a frame and passes it
 * to SendRaw. OnReceive hands bytes to OnBytes, which stores them in the ring, takes out whole
 * frames through GetPacket, decrypts and decompresses them as their flags say, and calls
 * OnMessage. Both directions share work_ as scratch space.
 */
#include "net/messenger_server.h"

#include <liblzf/lzf.h>

#include <cstring>
#include <new>

#include "net/messenger_port.h"
#include "net/my_guild_info.h"
#include "net/net_ciphers.h"
#include "net/net_services.h"
#include "net/net_settings.h"
#include "net/stage_port.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

uint16_t g_messenger_sequence = kMessengerFirstSequence;

constexpr int32_t kMaxMessageLength = 65520;
constexpr int32_t kReceiveSize = 131072;

}  // namespace

uint8_t MessengerCheckByte(const uint8_t* bytes, int32_t count) {
  uint8_t check = kMessengerCheckSeed;
  for (int32_t i = 0; i < count; ++i) check ^= bytes[i];
  return check;
}

uint16_t NextMessengerSequence() {
  // Increments first, so the first number used is one above kMessengerFirstSequence; after 65535
  // it wraps to 0.
  return ++g_messenger_sequence;
}

void ResetMessengerSequence() {
  g_messenger_sequence = kMessengerFirstSequence;
}

CMessengerServer& GetMessengerServer() {
  static CMessengerServer server;
  return server;
}

// --- ring ------------------------------------------------------------------------------------

CCircularBufferSC::CCircularBufferSC(uint32_t capacity)
    : capacity_(capacity), buffer_(new (std::nothrow) uint8_t[capacity]) {
  // A failed allocation leaves a ring of capacity 0, which the other methods check for before they
  // divide by it.
  if (!buffer_) capacity_ = 0;
}

uint32_t CCircularBufferSC::Length() const {
  // Equal positions mean empty, so the ring must never be filled completely. With capacity 10,
  // read 8 and write 3 it holds 10 - 8 + 3 = 5 bytes.
  return read_ <= write_ ? write_ - read_ : capacity_ - read_ + write_;
}

// Copies without consuming and does not check how much is held, so the caller must compare with
// Length first. A range past the end is copied in two parts: capacity 10, start 8 and count 5 give
// 2 bytes, then 3 from the front.
void CCircularBufferSC::Peek(uint8_t* out, uint32_t count, uint32_t offset) const {
  if (capacity_ == 0) return;
  const uint32_t start = (read_ + offset) % capacity_;
  const uint32_t first = capacity_ - start < count ? capacity_ - start : count;
  std::memcpy(out, buffer_.get() + start, first);
  std::memcpy(out + first, buffer_.get(), count - first);
}

bool CCircularBufferSC::Skip(uint32_t count) {
  if (count > Length()) return false;
  if (capacity_ != 0) read_ = (read_ + count) % capacity_;
  return true;
}

void CCircularBufferSC::Put(const uint8_t* data, uint32_t count) {
  if (capacity_ == 0 || count == 0) return;
  // An empty ring starts over at 0, which keeps the next bytes in one piece where they fit.
  if (read_ == write_) read_ = write_ = 0;
  const uint32_t first = capacity_ - write_ < count ? capacity_ - write_ : count;
  std::memcpy(buffer_.get() + write_, data, first);
  std::memcpy(buffer_.get(), data + first, count - first);
  write_ = (write_ + count) % capacity_;
}

// Moves the held bytes to the front of the new buffer, so any wrap is gone. On failure the old
// ring stays untouched. The new capacity must be larger than the held length.
bool CCircularBufferSC::Grow(uint32_t new_capacity) {
  std::unique_ptr<uint8_t[]> grown(new (std::nothrow) uint8_t[new_capacity]);
  if (!grown) return false;
  const uint32_t held = Length();
  Peek(grown.get(), held, 0);
  buffer_ = std::move(grown);
  capacity_ = new_capacity;
  read_ = 0;
  write_ = held;
  return true;
}

bool CCircularBufferSC::Write(const uint8_t* data, int32_t count) {
  if (count < 1) return false;
  const uint32_t n = static_cast<uint32_t>(count);
  const uint32_t length = Length();
  // Growing already when the bytes would fit exactly keeps one byte free, since a full ring would
  // look empty. With capacity 65536, 60000 held and 5536 new bytes, steps is 1 and the capacity
  // becomes 131072.
  if (capacity_ - length <= n) {
    const uint64_t steps = (static_cast<uint64_t>(n) + length - capacity_) / 65536 + 1;
    const uint64_t grown = capacity_ + steps * 65536;
    if (grown > 0xFFFFFFFFull || !Grow(static_cast<uint32_t>(grown))) {
      NetLog("Messenger receive ring cannot grow; bytes dropped");
      return false;
    }
  }
  Put(data, n);
  return true;
}

// --- frames ----------------------------------------------------------------------------------

uint32_t CPacketManager::PeekU32(uint32_t offset) const {
  uint8_t b[4];
  // Read bytewise, because the four bytes may wrap around the ring's end.
  for (uint32_t i = 0; i < 4; ++i) b[i] = ring_.PeekByte(offset + i);
  return GetLe32(b);
}

// Searches for the next whole frame: AA 55, a u32 length n, n bytes, then 55 AA. On success out
// receives those n bytes, from the sequence to the check byte, so it needs room for 65536. Bytes
// that cannot start a frame are dropped and counted.
bool CPacketManager::GetPacket(uint8_t* out, uint32_t& out_length) {
  if (ring_.Length() == 0) return false;
  out_length = 0;
  uint32_t dropped = 0;
  bool found = false;
  while (true) {
    if (ring_.Length() < 8) break;
    if (ring_.FrontByte() != 0xAA || ring_.PeekByte(1) != 0x55) {
      ring_.Skip(1);
      ++dropped;
      continue;
    }
    const uint32_t n = PeekU32(2);
    // Below 4 there is no room for sequence, flags and check byte: as invalid as too long.
    if (n > 65536 || n < 4) {
      NetLog(FormatA("Packet Invalid DataLen(%d)", static_cast<int32_t>(n)));
      // Skips only the marker, not the claimed length, so a real frame beginning inside these
      // bytes is still found.
      ring_.Skip(2);
      dropped += 2;
      continue;
    }
    // The frame has not fully arrived; it stays in the ring and a later call starts from it again.
    if (ring_.Length() < n + 8) break;
    if (ring_.PeekByte(n + 6) != 0x55 || ring_.PeekByte(n + 7) != 0xAA) {
      NetLog("Invalid Packet End");
      ring_.Skip(2);
      dropped += 2;
      continue;
    }
    out_length = n;
    ring_.Peek(out, n, 6);
    ring_.Skip(n + 8);
    if (ring_.Length() > 0 && ring_.FrontByte() != 0xAA) NetLog("Wrong read data");
    found = true;
    break;
  }
  if (dropped > 0)
    NetLog(FormatA("Dropped %d bytes from packet circular buffer", static_cast<int32_t>(dropped)));
  return found;
}

// --- link ------------------------------------------------------------------------------------

CMessengerServer::CMessengerServer() {
  DefaultGuildInfoRecord(guildInfo);
  // Runs before the buffers exist, which is why Reset checks receive_ before clearing it.
  Reset();
}

void CMessengerServer::MakeBuffers() {
  if (receive_) return;
  receive_ = std::make_unique<uint8_t[]>(kReceiveSize);
  frame_ = std::make_unique<uint8_t[]>(kFrameBufferSize);
  work_ = std::make_unique<uint8_t[]>(kFrameBufferSize);
  send_frame_ = std::make_unique<uint8_t[]>(kFrameBufferSize);
}

int32_t CMessengerServer::Connect(uint32_t arg, uint32_t, const std::string& address,
                                  const std::string& port) {
  // 0 covers both a link that is already active, which is left as it is, and a failed connect.
  if (IsActive()) return 0;
  // Before the socket is active, so the main thread's reads find them made.
  MakeBuffers();
  // Also clears send_allowed_, so a new connection sends nothing until its session start arrives.
  Reset();
  connect_arg_ = arg;
  SetConnCode(6);
  if (MyTcp::Connect(address, port, 100) == 0) {
    MyGuildInfo.guildId = -1;
    GetMessengerPort().ConnectFailed();
    return 0;
  }
  SelectEvents(kMessengerServerMessage, kFdRead | kFdWrite | kFdClose);
  SleepMs(100);
  return 1;
}

int32_t CMessengerServer::Disconnect() {
  Close();
  Reset();
  return 1;
}

void CMessengerServer::Reset() {
  receive_fill_ = 0;
  if (receive_) std::memset(receive_.get(), 0, kReceiveSize);
  send_allowed_ = 0;
  guildStateArrived = 0;
  chatRoomNumber = 0;
  pendingInviterName.clear();
  graduateList.fill(0);
  masterNames.fill(0);
  masterValue = 0;
  boardValues.fill(0);
  guildQuestionTime = 0;
  guildQuestionOpen = 0;
  guildJoinResultArrived = 0;
  guildWarRequestPending = 0;
  warQuestionPending = 0;
  warRequesterName.clear();
  masterRequesterName.clear();
  castleRecordWords.fill(0);
  castleNameA.clear();
  castleNameB.clear();
  records_->Reset();
  MessengerCipher().DeriveKey();
  GetMessengerPort().ResetState();
}

void CMessengerServer::ClearData() {
  DefaultGuildInfoRecord(guildInfo);
  records_->ClearData();
}

void CMessengerServer::OnSessionStart(uint32_t key_a_first, uint32_t key_a_second) {
  const NetSettings& s = GetNetSettings();
  MessengerCipher().SetKeyA(key_a_first, key_a_second);
  MessengerCipher().SetKeyB(s.messenger_key_b[0], s.messenger_key_b[1]);
  // Set last, once both keys are in place.
  send_allowed_ = 1;
}

bool CMessengerServer::Send(const uint8_t* message, int32_t length) {
  if (message == nullptr) return false;
  // The id is needed only for the log lines, so a message under two bytes is tolerated here.
  const int32_t id = length >= 2 ? GetLe16(message) : (length == 1 ? message[0] : 0);
  if (!IsActive()) {
    NetLog(FormatA("Send Fail to Msg(m_bActive)  - %d", id));
    return false;
  }
  if (send_allowed_ == 0) {
    NetLog(FormatA("Send Fail to Msg(m_bSend)  - %d", id));
    return false;
  }
  if (length <= 0 || length > kMaxMessageLength) return false;
  MakeBuffers();
  uint32_t sealed = 0;
  if (!MessengerCipher().SealMsg(length, message, sealed, work_.get())) {
    NetLog("##Send to Msg - Encryption Error");
    return false;
  }
  // Taken only after sealing succeeded, so a refused message uses up no number.
  const uint16_t sequence = NextMessengerSequence();
  // The length covers the sequence (2), flags (1), sealed bytes and check byte (1). For 16 sealed
  // bytes n is 20: the check byte at 25 covers bytes 6 to 24, the end marker is at 26 and 27, and
  // 28 bytes are sent.
  const uint32_t n = sealed + 4;
  uint8_t* f = send_frame_.get();
  std::memset(f, 0, kFrameBufferSize);
  f[0] = 0xAA;
  f[1] = 0x55;
  PutLe32(f + 2, n);
  PutLe16(f + 6, sequence);
  // Flag 2 marks the body as encrypted, the same bit OnBytes tests.
  f[8] = 2;
  std::memcpy(f + 9, work_.get(), sealed);
  f[n + 5] = MessengerCheckByte(f + 6, static_cast<int32_t>(n - 1));
  f[n + 6] = 0x55;
  f[n + 7] = 0xAA;
  NetLog(FormatA("  [%d]Send to Msg - %d(%d->%d, %d)", static_cast<int32_t>(sequence), id,
                 static_cast<int32_t>(sealed + 12), static_cast<int32_t>(n), 2));
  return SendRaw(f, static_cast<int32_t>(n + 8));
}

bool CMessengerServer::SendRaw(const uint8_t* bytes, int32_t length) {
  if (!IsActive() || bytes == nullptr) return false;
  if (length < 1) return true;
  const uint32_t start = TickCount();
  int32_t sent = 0;
  // The socket may take only part of the bytes, so the loop goes on from what was sent. The
  // one-second limit counts from the start of the call and is tested only when the socket would
  // block.
  while (sent < length) {
    const int32_t n = SocketSend(GetSocket(), bytes + sent, length - sent);
    if (n >= 0) {
      sent += n;
      continue;
    }
    const int32_t error = LastSocketError();
    if (error != kWsaEWouldBlock) {
      NetLog(FormatA("send SOCKET_ERROR : %d", error));
      break;
    }
    NetLog("send SOCKET_ERROR WSAEWOULDBLOCK");
    // A peer that stops reading must not hold the main thread for ever.
    if (TickCount() - start > 1000) break;
    SleepMs(1);
  }
  return true;
}

void CMessengerServer::SendCopy(const uint8_t* message, int32_t length) {
  if (message == nullptr || !GetStagePort().StageLoaded()) return;
  uint8_t copy[4096];
  // Longer messages are cut to 4096 bytes.
  const int32_t n = length < 4096 ? length : 4096;
  if (n > 0) std::memcpy(copy, message, n);
  Send(copy, n);
}

void CMessengerServer::OnReceive() {
  if (!IsActive() || GetSocket() == kInvalidSocket) return;
  MakeBuffers();
  const int32_t got = SocketRecv(GetSocket(), receive_.get(), kReceiveSize);
  OnBytes(receive_.get(), got);
}

void CMessengerServer::OnBytes(const uint8_t* bytes, int32_t count) {
  MakeBuffers();
  // With nothing new to store, as after a failed receive, the loop below still handles frames
  // already in the ring.
  if (bytes != nullptr && count > 0) packets_.Ring().Write(bytes, count);

  uint32_t n = 0;
  while (packets_.GetPacket(frame_.get(), n)) {
    const uint8_t check = MessengerCheckByte(frame_.get(), static_cast<int32_t>(n - 1));
    if (check != frame_[n - 1]) {
      NetLog(FormatA(" >> Msg CheckSum Error - %d != %d (%4d)", static_cast<int32_t>(int8_t(check)),
                     static_cast<int32_t>(int8_t(frame_[n - 1])), static_cast<int32_t>(n)));
    }
    const uint16_t sequence = GetLe16(frame_.get());
    const uint8_t flags = frame_[2];
    uint8_t* payload = frame_.get() + 3;
    // Removes the sequence, flags and check byte. GetPacket refuses n below 4, so this is not
    // negative.
    int32_t length = static_cast<int32_t>(n) - 4;
    // Decompression must not write over its own input. The spare buffer is work_ while the payload
    // is in frame_, and they swap once decryption has moved the payload to work_.
    uint8_t* spare = work_.get();
    if (flags & 2) {
      uint32_t opened = 0;
      if (!MessengerCipher().OpenMsg(length, payload, opened, work_.get())) {
        NetLog("##Recv to Msg - Decryption Error");
        continue;
      }
      payload = work_.get();
      length = static_cast<int32_t>(opened);
      spare = frame_.get();
    }
    // Decompression follows decryption, so a frame with both flags must have been compressed
    // before it was encrypted.
    if (flags & 1) {
      const unsigned unpacked = lzf_decompress(payload, static_cast<unsigned>(length), spare,
                                               static_cast<unsigned>(kFrameBufferSize));
      if (unpacked == 0) {
        NetLog("##Recv to Msg - Decompression Error");
        continue;
      }
      payload = spare;
      length = static_cast<int32_t>(unpacked);
    }
    if (length < 2) {
      NetLog("##Recv to Msg - message without an id");
      continue;
    }
    const uint16_t id = GetLe16(payload);
    NetLog(FormatA("->[%d]Recv to Msg - %d(%d->%d, %d)", static_cast<int32_t>(sequence),
                   static_cast<int32_t>(id), static_cast<int32_t>(n), length,
                   static_cast<int32_t>(flags)));
    // The payload lies in frame_ or work_ and lasts only until the next frame. Send seals into
    // work_ too, so a handler must read what it needs before it sends.
    OnMessage(id, payload, length);
  }
}

}  // namespace vaelmoor
