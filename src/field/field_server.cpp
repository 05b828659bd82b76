#include "field/field_server.h"

#include <liblzf/lzf.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <typeinfo>

#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "field/field_entry_port.h"
#include "field/field_settings.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/main_window_close_port.h"
#include "field/party_port.h"
#include "field/udp_client.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/login_state.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"
#include "net/net_services.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/socket_tcp.h"
#include "tables/map_location_port.h"

namespace vaelmoor {

bool IsGmDebugLevel() {
  const int32_t level = AccountLevel.load();
  return level == 1 || level == 2;
}

namespace {

// The last address given to Connect; a new link object starts from it.
std::string g_last_ip_text;
std::string g_last_port_text;

constexpr int32_t kTypedCopyBytes = 4096;

// "GM_PACKET ERROR[n]" for game masters with their notices on.
void PacketErrorNotice(int code) {
  const int32_t level = AccountLevel.load();
  if (level < 1 || level > 3 || !GetFieldStagePort().GmNoticesOn()) return;
  MainNoticeLines.AddLine(FormatW(u"GM_PACKET ERROR[%d]", code), 255, 0, 0, 1600);
}

}  // namespace

CFieldServer::CFieldServer()
    : ip_text_(g_last_ip_text),
      port_text_(g_last_port_text),
      recv_(new uint8_t[kFieldRecvCapacity]()),
      unpacked_(new uint8_t[kFieldRecvCapacity]()) {
  cut_from_ = cut_at_ = cut_end_ = recv_.get();
}

CFieldServer::~CFieldServer() {
  Close();
}

uint32_t CFieldServer::Connect(uint32_t argument, uint32_t, const std::string& address,
                               uint16_t port) {
  if (IsActive()) return 0;
  ip_text_ = CutToPlace(address, 20);
  port_text_ = FormatA("%d", static_cast<int32_t>(port));
  g_last_ip_text = ip_text_;
  g_last_port_text = port_text_;
  connect_argument_ = argument;
  SetConnCode(5);
  if (MyTcp::Connect(ip_text_, port_text_, 100) != 0) {
    NetLog(FormatA("Connect to GameServer - %s[%s]", ip_text_, port_text_));
    // A new stream starts at a message boundary: nothing of an earlier link is cut with it.
    cut_at_ = cut_end_ = recv_.get();
    pending_ = 0;
    read_waits_ = false;
    SelectEvents(kFieldServerMessage, kFdRead | kFdWrite | kFdClose);
    close_notice_ = 0;
    return 1;
  }
  if (IsGmDebugLevel()) {
    ShowMessageBox(FormatW(u"Connect Fail to GameServer - %s[%s]", ip_text_, port_text_), u"Error",
                   MB_OK);
  } else {
    ShowMessageBoxA("FieldServerConnectFail", "connectFail", MB_OK);
  }
  return 0;
}

int32_t CFieldServer::Disconnect() {
  Close();
  SendSerial = kFirstSendSerial;
  in_field_ = 0;
  GetMessengerServer().Close();
  return 1;
}

void CFieldServer::DropAll() {
  std::memset(recv_.get(), 0, 4);
  cut_from_ = cut_at_ = cut_end_ = recv_.get();
  pending_ = 0;
}

int32_t CFieldServer::HeldEnd() const {
  return static_cast<int32_t>(cut_end_ - recv_.get());
}

void CFieldServer::OnReceive() {
  if (!IsActive()) return;
  // A box a handler shows runs the message loop, which may read again while a read is cut.
  const bool nested = cutting_;
  if (nested) HoldUncut();
  // A read never fills the buffer: what does not fit stays in the socket (and the server) until
  // the messages held are cut. Without a read the socket raises no new read notification, so
  // the read that comes back from cutting reads again.
  const int32_t room = kFieldRecvCapacity - 1 - HeldEnd();
  if (room <= 0) {
    read_waits_ = true;
    return;
  }
  const int32_t got = SocketRecv(GetSocket(), recv_.get() + HeldEnd(), room);
  if (got > 0) {
    cut_end_ += got;
    Received(got);
  }
  if (nested) return;
  while (read_waits_ && IsActive()) {
    read_waits_ = false;
    const int32_t again =
        SocketRecv(GetSocket(), recv_.get() + HeldEnd(), kFieldRecvCapacity - 1 - HeldEnd());
    if (again <= 0) break;
    cut_end_ += again;
    Received(again);
  }
}

void CFieldServer::OnBytes(const uint8_t* bytes, int32_t count) {
  if (bytes == nullptr || count <= 0) return;
  if (cut_end_ != cut_at_ || cutting_ || count >= kFieldRecvCapacity) [[unlikely]] {
    HoldBytes(bytes, count);
    return;
  }
  // Nothing held: the messages are cut where the caller has them and only the tail is kept.
  CountReceived(count);
  CutMessages(bytes, count);
}

void CFieldServer::HoldBytes(const uint8_t* bytes, int32_t count) {
  if (cutting_) HoldUncut();
  uint8_t* const buffer = recv_.get();
  int32_t held = HeldEnd();
  if (cutting_ || held + count >= kFieldRecvCapacity) {
    count = std::min(count, kFieldRecvCapacity - held);
    std::memcpy(buffer + held, bytes, static_cast<size_t>(count));
    cut_end_ += count;
    Received(count);
    return;
  }
  // The held bytes begin one message: only what completes it is copied behind them.
  CountReceived(count);
  for (;;) {
    const int32_t take = std::min(count, HeldNeed(held) - held);
    if (take <= 0) break;
    std::memcpy(buffer + held, bytes, static_cast<size_t>(take));
    held += take;
    bytes += take;
    count -= take;
  }
  pending_from_ = bytes;
  pending_ = count;
  CutMessages(buffer, held);
  // Unless a handler dropped the stream or a nested read took them, the rest is cut in place.
  if (pending_ > 0) {
    const uint8_t* rest = pending_from_;
    const int32_t rest_count = pending_;
    pending_ = 0;
    held = HeldEnd();
    if (held == 0) {
      CutMessages(rest, rest_count);
    } else {
      std::memcpy(buffer + held, rest, static_cast<size_t>(rest_count));
      CutMessages(buffer, held + rest_count);
    }
  }
}

int32_t CFieldServer::HeldNeed(int32_t held) const {
  if (held < kFieldMsgHeaderSize) return kFieldMsgHeaderSize;
  // As CutMessages and CutOther decide: a frame that drops everything is decided by its header.
  const FieldMsgHeader h = ReadFieldMsgHeader(recv_.get());
  const bool check_ok = h.check == FieldMsgCheck(h.marker, h.type, h.size);
  if (h.type == 0 || h.type > 10000)
    return check_ok && h.check != 0 && h.size >= kFieldMsgHeaderSize ? h.size : kFieldMsgHeaderSize;
  if (!check_ok) return kFieldMsgHeaderSize;
  if (h.type == kFieldMsgCompressedType) return h.size + kFieldMsgHeaderSize;
  return std::max<int32_t>(h.size, kFieldMsgHeaderSize);
}

inline void CFieldServer::CountReceived(int32_t got) {
  // A 32-bit running count: a long session wraps it, as the original's did, never overflows it.
  TcpRecv_TotalSize =
      static_cast<int32_t>(static_cast<uint32_t>(TcpRecv_TotalSize) + static_cast<uint32_t>(got));
  if (got > TcpRecv_MaxSize) TcpRecv_MaxSize = got;
}

void CFieldServer::Received(int32_t got) {
  CountReceived(got);
  const int32_t held = HeldEnd();
  if (held >= kFieldRecvCapacity) {
    cut_at_ = cut_end_ = recv_.get();
    return;
  }
  // Bytes read while a read is cut wait behind it: that read's loop takes them in order.
  if (cutting_) return;
  CutMessages(recv_.get(), held);
}

void CFieldServer::CutMessages(const uint8_t* bytes, int32_t count) {
  cut_from_ = cut_at_ = bytes;
  cut_end_ = bytes + count;
  cutting_ = true;
  uint8_t* const out = unpacked_.get();
  // Nothing else unpacks while a read is cut (a nested read only waits behind it), so the
  // unpacking area's dirty mark lives in a register until the end.
  uint32_t dirty = unpacked_dirty_;
  // The link's own dispatcher is reached without the virtual call's check on every message; a
  // link that overrides OnPacket (a test's) still gets each message through it.
  const bool own_dispatcher = typeid(*this) == typeid(CFieldServer);
  // The cursor is read again after every message: a handler may drop the buffer, and a box
  // it shows may read more.
  for (;;) {
    const uint8_t* const front = cut_at_;
    const ptrdiff_t left = cut_end_ - front;
    if (left < kFieldMsgHeaderSize) break;
    // The common case, a whole wrapper, is cut here; CutOther holds every other rule.
    const uint16_t marker = GetLe16(front);
    const uint16_t size = GetLe16(front + 4);
    if (GetLe16(front + 2) != kFieldMsgCompressedType ||
        GetLe16(front + 6) != FieldMsgCheck(marker, kFieldMsgCompressedType, size)) [[unlikely]] {
      if (CutOther(front) == 2) break;
      continue;
    }
    const ptrdiff_t whole = ptrdiff_t{size} + kFieldMsgHeaderSize;
    if (left < whole) [[unlikely]] {
      PacketErrorNotice(38);
      break;
    }
    cut_at_ = front + whole;
    const unsigned int unpacked =
        lzf_decompress(front + kFieldMsgHeaderSize, size, out, kFieldRecvCapacity);
    uint32_t id;
    if (unpacked >= dirty) [[likely]] {
      dirty = unpacked;
      id = GetLe16(out + 2);
    } else {
      // A shorter body, a failed one, or one too short for a type (which goes to the default as
      // type 0; with none the area is zeroed).
      dirty = ClearStale(unpacked, dirty);
      id = unpacked < kUnpackedTypeEnd ? 0 : GetLe16(out + 2);
    }
    if (own_dispatcher) [[likely]] {
      CFieldServer::OnPacket(id, out, unpacked);
    } else {
      OnPacket(id, out, unpacked);
    }
  }
  cutting_ = false;
  unpacked_dirty_ = dirty;
  // What is left moves to the front of the buffer once, at the end.
  uint8_t* const buffer = recv_.get();
  const uint8_t* const at = cut_at_;
  const ptrdiff_t left = cut_end_ - at;
  if (left > 0 && at != buffer) [[unlikely]] {
    if (cut_from_ == buffer) {
      std::memmove(buffer, at, static_cast<size_t>(left));
      bytes_moved_ += static_cast<uint64_t>(left);
    } else {
      std::memcpy(buffer, at, static_cast<size_t>(left));
    }
  }
  cut_from_ = cut_at_ = buffer;
  cut_end_ = buffer + left;
}

int32_t CFieldServer::CutOther(const uint8_t* front) {
  const FieldMsgHeader h = ReadFieldMsgHeader(front);
  const bool check_ok = h.check == FieldMsgCheck(h.marker, h.type, h.size);
  if (h.type == 0 || h.type > 10000) {
    // A size below a header could never leave the buffer: such a frame drops everything.
    if (check_ok && h.check != 0 && h.size >= kFieldMsgHeaderSize) {
      cut_at_ += std::min<ptrdiff_t>(h.size, cut_end_ - cut_at_);
    } else {
      DropAll();
    }
    PacketErrorNotice(36);
    return 0;
  }
  // A wrapper with a good check is cut by CutMessages itself: one that comes here fails its check.
  if (!check_ok || h.size < kFieldMsgHeaderSize) {
    DropAll();
    PacketErrorNotice(37);
    return 0;
  }
  return ProcessOneMessage(front, h);
}

void CFieldServer::HoldUncut() {
  uint8_t* const buffer = recv_.get();
  if (cut_from_ != buffer) {
    const ptrdiff_t left = cut_end_ - cut_at_;
    if (left > 0) std::memcpy(buffer, cut_at_, static_cast<size_t>(left));
    cut_from_ = cut_at_ = buffer;
    cut_end_ = buffer + left;
  }
  if (pending_ > 0) {
    std::memcpy(buffer + HeldEnd(), pending_from_, static_cast<size_t>(pending_));
    cut_end_ += pending_;
    pending_ = 0;
  }
}

uint32_t CFieldServer::ClearStale(unsigned int unpacked, uint32_t dirty) {
  // Handlers read fixed layouts past a short message's end and must see zeros there: only
  // what the previous message wrote beyond this one needs clearing. A body that fails
  // part-way may have written any amount before it stopped, so all of it is cleared.
  const uint32_t stale = unpacked > 0 ? dirty : static_cast<uint32_t>(kFieldRecvCapacity);
  if (stale > unpacked) std::memset(unpacked_.get() + unpacked, 0, stale - unpacked);
  return std::max<uint32_t>(unpacked, kUnpackedTypeEnd);
}

int32_t CFieldServer::ProcessOneMessage(const uint8_t* buffer, const FieldMsgHeader& h) {
  if (cut_end_ - cut_at_ < h.size) {
    PacketErrorNotice(39);
    return 2;
  }
  // The cursor moves first: a handler that drops the buffer leaves nothing to skip.
  cut_at_ += h.size;
  OnPacket(h.type, buffer, h.size);
  return 0;
}

bool CFieldServer::PollCloseNotice() {
  CheckLostConnection();
  return close_notice_.load() != 0;
}

void CFieldServer::CheckLostConnection() {
  // A link that came back starts a later loss's ten seconds afresh.
  if (close_notice_.load() == 0) {
    lost_timing_ = false;
    return;
  }
  auto& messenger = GetMessengerServer();
  if (messenger.IsActive()) messenger.Close();
  if (!lost_timing_) {
    lost_timing_ = true;
    lost_since_ = TickCount();
  }
  if (TickCount() - lost_since_ > 10000u) {
    if (ShowMessageBox(NetString(100032), u"Connect Error", MB_OK) == IDOK) SetQuitFlag(true);
  }
}

bool CFieldServer::CheckWindowsVersion(uint32_t major, uint32_t minor) const {
  const FieldSettings& s = GetFieldSettings();
  return s.reported_os_major == major && s.reported_os_minor == minor;
}

int32_t CFieldServer::Send(const uint8_t* message, int32_t length) {
  if (!IsActive() || SendSerial.load() == 1) return -1;
  Lock();
  struct Unlocker {
    CFieldServer* self;
    ~Unlocker() { self->Unlock(); }
  } unlock{this};
  if (message == nullptr || length < 1) return 0;
  if (length >= 6 && GetLe16(message + 4) == kFieldMsgHeaderSize) return SendAll(message, length);
  // The wrapper's plain-length word is 16 bits wide.
  if (length > 0xFFFF) return 0;
  // Made by the first wrapped send, under the lock: a process that never enters a field
  // never holds them.
  if (!wire_) {
    compressed_ = std::make_unique<uint8_t[]>(kFieldSendAreaBytes + 4);
    sealed_ = std::make_unique<uint8_t[]>(kFieldSendAreaBytes + 4);
    wire_ = std::make_unique<uint8_t[]>(kFieldSendAreaBytes + 16);
  }
  std::memset(compressed_.get(), 0, kFieldSendAreaBytes + 4);
  std::memset(sealed_.get(), 0, kFieldSendAreaBytes + 4);
  const unsigned int packed = lzf_compress(message, static_cast<unsigned int>(length),
                                           compressed_.get(), kFieldSendAreaBytes);
  if (packed == 0) {
    NetLog(FormatA("Field message of %d bytes does not compress into the send area", length));
    return 0;
  }
  const int32_t body = static_cast<int32_t>(packed) + 4;
  FieldCipher().Seal(body, compressed_.get(), sealed_.get());
  std::memset(wire_.get(), 0, kFieldSendAreaBytes + 16);
  WriteCompressedFieldMsgHeader(wire_.get(), static_cast<uint16_t>(length),
                                static_cast<uint16_t>(body), SendSerial.load());
  std::memcpy(wire_.get() + kFieldMsgHeaderSize, sealed_.get(), static_cast<size_t>(body));
  return SendAll(wire_.get(), body + kFieldMsgHeaderSize);
}

int32_t CFieldServer::SendAll(const uint8_t* bytes, int32_t length) {
  if (!IsActive()) return -1;
  Lock();
  const int32_t sent = MyTcp::Send(bytes, length);
  if (sent >= length) SendSerial += SendSerialStep.load();
  Unlock();
  if (sent < 0) return -1;
  TcpSend_TotalSize += sent;
  if (sent > TcpSend_MaxSize.load()) TcpSend_MaxSize = sent;
  if (sent > 0 && sent < length) {
    // The rest of the message will never follow: the stream is no longer framed, so the link
    // ends here and the stage reports the loss.
    NetLog(FormatA("Field send cut off after %d of %d bytes; link closed", sent, length));
    Close();
    close_notice_ = 1;
  }
  return sent;
}

int32_t CFieldServer::SendPacket(const uint8_t* message, int32_t length) {
  int32_t code = 0;
  const char16_t* text = nullptr;
  if (static_cast<uint32_t>(length) < kFieldMsgHeaderSize) {
    code = -2;
    text = u"HeaderSize = %d";
  } else if (message == nullptr) {
    code = -3;
    text = u"data == NULL = %d";
  } else if (static_cast<uint32_t>(length) > kFieldPacketLimit) {
    code = -4;
    text = u"bufferOverflow = %d";
  }
  if (code != 0) {
    if (IsGmDebugLevel()) ShowMessageBox(FormatW(text, code), u"Error", MB_OK);
    return code;
  }
  return Send(message, length);
}

void CFieldServer::SendCopy(const void* message, int32_t bytes) {
  if (message == nullptr) return;
  uint8_t copy[kTypedCopyBytes] = {};
  std::memcpy(copy, message, static_cast<size_t>(bytes));
  Send(copy, bytes);
}

#define VM_DEFINE_TYPED_SENDER(name, bytes)      \
  void CFieldServer::name(const void* message) { \
    SendCopy(message, bytes);                    \
  }
VAELMOOR_FIELD_TYPED_SENDERS(VM_DEFINE_TYPED_SENDER)
#undef VM_DEFINE_TYPED_SENDER

void CFieldServer::SendMsg70(void* message) {
  if (message == nullptr || CurrentTheme() == 0) return;
  auto* bytes = static_cast<uint8_t*>(message);
  const uint16_t kind = GetLe16(bytes + 16);
  if (kind == 2 || kind == 9) PutLe16(bytes + 16, 0);
  SendCopy(message, 32);
}

void CFieldServer::SendFixed20(const void* message) {
  if (ViewingOtherPlayer != 0) return;
  SendCopy(message, 20);
}

void CFieldServer::SendMsg122(const void* message) {
  if (message == nullptr) return;
  SendCopy(message, 16);
  const auto key = static_cast<int16_t>(GetLe16(static_cast<const uint8_t*>(message) + 12));
  GetFieldStagePort().FindRecordByPair(key, 1, 1);
}

void CFieldServer::SendMsg124(const void* message) {
  if (message == nullptr) return;
  SendCopy(message, 24);
  const auto key = static_cast<int16_t>(GetLe16(static_cast<const uint8_t*>(message) + 12));
  GetFieldStagePort().FindRecordByPair(key, 2, 1);
}

namespace {
void WritePlainHeader(uint8_t* out, uint16_t type, uint16_t size) {
  WriteFieldMsgHeader(out, type, size, 0);
}
}  // namespace

void CFieldServer::SendMsg406(uint32_t first, uint32_t second) {
  uint8_t m[20] = {};
  WritePlainHeader(m, 406, 20);
  PutLe32(m + 12, first);
  PutLe32(m + 16, second);
  Send(m, 20);
}

void CFieldServer::SendMsg228(uint32_t argument) {
  uint8_t m[16] = {};
  WritePlainHeader(m, 228, 16);
  PutLe32(m + 12, argument);
  Send(m, 16);
}

void CFieldServer::SendMsg947() {
  uint8_t m[12] = {};
  WritePlainHeader(m, 947, 12);
  Send(m, 12);
}

void CFieldServer::SendMsg949() {
  uint8_t m[12] = {};
  WritePlainHeader(m, 949, 12);
  Send(m, 12);
}

void CFieldServer::SendMsg870(uint8_t value) {
  uint8_t m[16] = {};
  WritePlainHeader(m, 870, 16);
  m[12] = value;
  SendPacket(m, 16);
}

CFieldServer& GetFieldServer() {
  static CFieldServer server;
  return server;
}

bool HandleFieldNotification(uint32_t message, uint64_t, int64_t lparam) {
  const uint32_t event = static_cast<uint32_t>(lparam & 0xFFFF);
  const uint32_t error = static_cast<uint32_t>((lparam >> 16) & 0xFFFF);
  if (message == kFieldServerMessage) {
    auto& field = GetFieldServer();
    if (event == kFdClose || (error != 0 && event != kFdWrite)) {
      field.Close();
      GetMessengerServer().Close();
      NetLog(FormatA("GameServer closed the link - %s[%s]", field.IpText(), field.PortText()));
      if (ChapterIndex.load() == kChapterStage && ChapterPhase.load() >= 3)
        field.SetCloseNotice(true);
    } else if (event == kFdRead) {
      field.OnReceive();
    }
    return true;
  }
  if (message == kUdpRelayMessage) {
    if (event == kFdRead) GetUdpClient().OnReceive();
    return true;
  }
  return false;
}

}  // namespace vaelmoor
