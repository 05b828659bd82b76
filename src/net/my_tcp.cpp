/*
 * Carries one TCP link from connect to whole messages. Connect stores the socket and then the
 * active flag, which Send and the socket reads test first. Recv moves waiting bytes through the
 * shared scratch into the link's own buffer, and ExtractMessage cuts one message per call, so a
 * caller repeats it until it returns 0. Close leaves buffered bytes in place; ResetRecv is what
 * empties them.
 */
#include "net/my_tcp.h"

#include <liblzf/lzf.h>

#include <cstring>

#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "net/net_settings.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/message_box.h"
#include "platform/wide_text.h"

namespace vaelmoor {

// Allocated at the first call and shared by the links, so its content lasts only until the next
// read into it.
uint8_t* SharedRecvScratch() {
  static std::unique_ptr<uint8_t[]> scratch(new uint8_t[kTcpRecvCapacity]);
  return scratch.get();
}

MyTcp::MyTcp() = default;

MyTcp::~MyTcp() {
  Close();
  retry_count_ = 0;
  conn_code_ = -1;
}

int32_t MyTcp::Connect(const std::string& address, const std::string& port, uint32_t) {
  // A refusal leaves the open socket and the retry counter alone but overwrites the state, so
  // IsActive, not the state, tells whether the link is up.
  if (IsActive()) {
    state_ = kTcpRefusedActive;
    last_error_ = LastSocketError();
    return 0;
  }
  int32_t failed_state = 0;
  SocketHandle s = TcpCreate();
  if (s == kInvalidSocket) {
    failed_state = kTcpSocketFailed;
  } else if (!TcpSetNoDelay(s, true)) {
    failed_state = kTcpNoDelayFailed;
  } else {
    // Dotted numeric text only, no name look-up; a port outside 1..65535 cannot connect.
    const uint32_t ip = ParseInetAddr(address);
    const int32_t port_value = AToI(port);
    if (ip == 0xFFFFFFFFu || port_value <= 0 || port_value > 65535 ||
        !TcpConnect(s, ip, static_cast<uint16_t>(port_value), GetNetSettings().connect_timeout_ms))
      failed_state = kTcpConnectFailed;
  }
  if (failed_state != 0) {
    state_ = failed_state;
    // Taken before SocketClose, which could replace the error.
    last_error_ = LastSocketError();
    SocketClose(s);
    ++retry_count_;
    SleepMs(100);
    return 0;
  }
  if (retry_count_ > 3) {
    const std::u16string text = FormatW(u"%s[code %d]", NetString(1150056), conn_code_);
    ShowMessageBox(text, u"Error", MB_OK);
  }
  uint32_t own = 0;
  if (LocalAddressOf(s, own)) {
    LocalAddressText = FormatInetAddr(own);
    std::memcpy(LocalAddressBytes.data(), &own, 4);
  }
  // The socket goes in before the flag, so a thread that sees the link become active also finds
  // its handle.
  socket_ = s;
  active_ = 1;
  state_ = kTcpConnected;
  retry_count_ = 0;
  return 1;
}

int32_t MyTcp::Close() {
  // The exchange hands the handle to one caller only, so overlapping Close calls do not close it
  // twice.
  const SocketHandle s = socket_.exchange(kInvalidSocket);
  SocketClose(s);
  active_ = 0;
  state_ = kTcpClosed;
  return 1;
}

bool MyTcp::SelectEvents(uint32_t message, uint32_t events) {
  return SelectSocketEvents(socket_.load(), message, events);
}

int32_t MyTcp::Send(const uint8_t* bytes, int32_t length) {
  if (!IsActive()) return -1;
  const uint32_t start = TickCount();
  int32_t total = 0;
  bool first = true;
  while (total < length) {
    const int32_t sent = SocketSend(socket_.load(), bytes + total, length - total);
    if (sent < 0) {
      const int32_t error = LastSocketError();
      // The socket is non-blocking once notifications are on: a full buffer waits briefly
      // inside the time cap instead of losing the rest of the message.
      if (error != kWsaEWouldBlock) {
        last_error_ = error;
        return first ? 0 : total;
      }
    } else {
      total += sent;
    }
    first = false;
    // The time cap can end the loop early, so a total below length means the rest was not sent.
    if (total >= length || TickCount() - start > 1000) break;
    if (sent < 0) SleepMs(1);
  }
  return total;
}

int32_t MyTcp::ReadPending(uint8_t* scratch) {
  if (!IsActive()) return -1;
  int32_t pending = SocketPendingBytes(socket_.load());
  // Nothing waiting gives -1, the same as an inactive link, so -1 alone does not mean a lost
  // connection.
  if (pending <= 0) return -1;
  if (pending > kTcpRecvCapacity) pending = kTcpRecvCapacity;
  int32_t got = 0;
  while (got < pending) {
    const int32_t n = SocketRecv(socket_.load(), scratch + got, pending - got);
    if (n <= 0) break;
    got += n;
  }
  return got;
}

int32_t MyTcp::Recv() {
  uint8_t* scratch = SharedRecvScratch();
  const int32_t got = ReadPending(scratch);
  if (got < 0) return -1;
  // When the bytes do not fit, the unread ones are dropped along with the new ones, yet the count
  // returned is still what was read.
  if (got > 0 && AppendRecv(scratch, got) == 0) {
    NetShowMessage(u"shit return !", kCloseNoticeKind);
    ResetRecv();
  }
  return got;
}

int32_t MyTcp::AppendRecv(const uint8_t* bytes, int32_t length) {
  if (bytes == nullptr || length <= 0) return 0;
  const uint32_t unread = recv_used_ - recv_read_;
  if (recv_capacity_ - unread < static_cast<uint32_t>(length)) return 0;
  // Made by the first bytes: most links of a process never receive any.
  if (!recv_data_) recv_data_ = std::make_unique<uint8_t[]>(kTcpRecvCapacity);
  // What was cut stays behind the cursor until a read needs the room: one move per read.
  if (recv_capacity_ - recv_used_ < static_cast<uint32_t>(length)) {
    // With used 131000, read 130900 and 200 new bytes, only 72 are free at the end: the 100 unread
    // bytes move to the front and used becomes 100, then 300 after the copy.
    std::memmove(recv_data_.get(), recv_data_.get() + recv_read_, unread);
    recv_bytes_moved_ += unread;
    recv_used_ = unread;
    recv_read_ = 0;
  }
  std::memcpy(recv_data_.get() + recv_used_, bytes, static_cast<size_t>(length));
  recv_used_ += static_cast<uint32_t>(length);
  return 1;
}

void MyTcp::ResetRecv() {
  if (recv_data_) std::memset(recv_data_.get(), 0, kTcpRecvCapacity);
  recv_used_ = 0;
  recv_read_ = 0;
  recv_capacity_ = kTcpRecvCapacity;
}

int32_t MyTcp::ExtractMessage(uint8_t* out) {
  if (out == nullptr) return 0;
  uint8_t* data = nullptr;
  // Cutting only moves the read cursor; an empty buffer starts again at its front.
  auto drop_front = [&](uint32_t count) {
    recv_read_ += count;
    // Rewinding an empty buffer gives the next append the full capacity without a move.
    if (recv_read_ == recv_used_) recv_read_ = recv_used_ = 0;
  };
  while (RecvUsed() > kFieldMsgHeaderSize) {
    data = recv_data_.get() + recv_read_;
    const FieldMsgHeader h = ReadFieldMsgHeader(data);
    if (h.check != FieldMsgCheck(h.marker, h.type, h.size) || h.size == 0) {
      // A bad check or a zero size means the cursor is not at a message, so the search goes on one
      // byte further until a header fits.
      drop_front(1);
      continue;
    }
    if (h.type == kFieldMsgCompressedType) {
      // A compressed message's size leaves out its header, while a plain message's size includes
      // it: size 100 takes 100 bytes plus the header here, but 100 in all below.
      const uint32_t whole = kFieldMsgHeaderSize + static_cast<uint32_t>(h.size);
      if (recv_used_ - recv_read_ < whole) return 0;
      // The marker serves as the output limit here; a result of 0 means corrupt data or more
      // output than that limit.
      const unsigned int unpacked =
          lzf_decompress(data + kFieldMsgHeaderSize, h.size, out, h.marker);
      drop_front(whole);
      if (unpacked == 0) {
        NetLog("Dropped a compressed message that does not unpack");
        continue;
      }
      return static_cast<int32_t>(unpacked);
    }
    if (recv_used_ - recv_read_ < h.size) return 0;
    std::memcpy(out, data, h.size);
    drop_front(h.size);
    return h.size;
  }
  return 0;
}

}  // namespace vaelmoor
