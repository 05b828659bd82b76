#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "field/field_cases.h"
#include "field/field_message_registry.h"
#include "field/field_state.h"
#include "field/relay_modes.h"
#include "net/field_msg_header.h"
#include "net/my_tcp.h"

namespace vaelmoor {

// IsGmDebugLevel: the account levels (1 and 2) that see the link's debug boxes and windows.
bool IsGmDebugLevel();

// Window messages of the field link's and the relay's socket notifications.
inline constexpr uint32_t kFieldServerMessage = 0x0403;  // WM_USER + 3
inline constexpr uint32_t kUdpRelayMessage = 0x0405;     // WM_USER + 5

inline constexpr int32_t kFieldRecvCapacity = 131072;
inline constexpr int32_t kFieldSendAreaBytes = 100000;
inline constexpr int32_t kFieldPacketLimit = 16384;

// The typed senders: (name, bytes copied). Each copies that many bytes of the caller's message
// into a zeroed 4096-byte buffer and sends the copy unchanged.
// clang-format off
#define VAELMOOR_FIELD_TYPED_SENDERS(X) \
  X(SendMsg16, 72) \
  X(SendMsg24, 432) \
  X(SendMsg29, 24) \
  X(SendMsg32, 16) \
  X(SendMsg34, 24) \
  X(SendMsg35, 20) \
  X(SendMsg23, 240) \
  X(SendFixed52, 52) \
  X(SendMsg95, 16) \
  X(SendFixed16, 16) \
  X(SendMsg109, 16) \
  X(SendMsg603, 16) \
  X(SendMsg633, 16) \
  X(SendMsg116, 16) \
  X(SendMsg123, 16) \
  X(SendMsg125, 20) \
  X(SendMsg126, 24) \
  X(SendMsg130, 16) \
  X(SendMsg301, 16) \
  X(SendMsg412, 20) \
  X(SendMsg425, 12) \
  X(SendMsg423, 36) \
  X(SendMsg422, 20) \
  X(SendMsg427, 60) \
  X(SendMsg827, 268) \
  X(SendMsg829, 268) \
  X(SendMsg494, 416) \
  X(SendFixed12, 12) \
  X(SendMsg1010, 16) \
  X(SendMsg757, 24) \
  X(SendMsg929, 16) \
  X(SendMsg533, 16) \
  X(SendMsg566, 16)
// clang-format on

// Set by the field handler of message 256 when the inventory shows the inspected character, and
// cleared by the GUI handlers that close it: the inventory, the character window and their
// figures show the viewed character meanwhile, and SendFixed20 stays quiet.
extern uint8_t& ViewingOtherPlayer;

// The TCP link to the field server: connect, receive and cut the stream into messages, unwrap
// compressed wrappers, dispatch by id, and send (compressed, sealed and numbered). One
// process-wide object (GetFieldServer). Connect and Disconnect run on the connection thread or
// the main thread; receiving and dispatch on the main thread only; sending from either, under
// the link's lock (recursive, so handlers may send while being dispatched).
class CFieldServer : public MyTcp {
 public:
  CFieldServer();
  ~CFieldServer() override;

  // 1 connected (notifications as kFieldServerMessage), 0 not (a box tells why). The second
  // argument is not read.
  uint32_t Connect(uint32_t argument, uint32_t unused, const std::string& address, uint16_t port);
  // Closes the field and messenger links, serial back to 1, out of the field. Returns 1.
  int32_t Disconnect();
  // One receive step (read notification).
  void OnReceive();
  // What one socket read hands on: buffers the bytes and handles every whole message.
  void OnBytes(const uint8_t* bytes, int32_t count);
  // Forgets every buffered byte (a damaged stream, a new link).
  void DropAll();
  // The one-message step for the validated plain (not compressed) header at the read cursor
  // (`buffer` points there): 0 dispatched, 2 more bytes needed.
  int32_t ProcessOneMessage(const uint8_t* buffer, const FieldMsgHeader& header);
  // The dispatcher: the message id, the whole message and the bytes of it that are readable.
  virtual void OnPacket(uint32_t id, const uint8_t* message, size_t available);

  bool IsInField() const { return in_field_.load() != 0; }
  void SetInField(bool in) { in_field_ = in ? 1 : 0; }
  void SetCloseNotice(bool on) { close_notice_ = on ? 1 : 0; }
  // The lost-link report; returns the close-notice flag. Stage keyboard step (main thread).
  bool PollCloseNotice();
  void CheckLostConnection();
  // Whether the reported system version is exactly major.minor.
  bool CheckWindowsVersion(uint32_t major, uint32_t minor) const;

  // -1 not connected or not in a field; 0 no message; else what SendAll returns.
  int32_t Send(const uint8_t* message, int32_t length);
  // -1 not connected; else the bytes the socket took. A send cut off part-way closes the link.
  int32_t SendAll(const uint8_t* bytes, int32_t length);
  // The checked entry: refuses lengths below 12 (-2), a null message (-3), above 16384 (-4).
  int32_t SendPacket(const uint8_t* message, int32_t length);

#define VM_DECLARE_TYPED_SENDER(name, bytes) void name(const void* message);
  VAELMOOR_FIELD_TYPED_SENDERS(VM_DECLARE_TYPED_SENDER)
#undef VM_DECLARE_TYPED_SENDER
  // Only while a map is loaded; a u16 of 2 or 9 at byte 16 becomes 0 in the caller's message.
  void SendMsg70(void* message);
  // Quiet while ViewingOtherPlayer is set.
  void SendFixed20(const void* message);
  // These two let the stage look up the record pair afterwards.
  void SendMsg122(const void* message);
  void SendMsg124(const void* message);
  // Built here: (first, second) at 12 and 16; the argument at 12; header-only; a byte at 12.
  void SendMsg406(uint32_t first, uint32_t second);
  void SendMsg228(uint32_t argument);
  void SendMsg947();
  void SendMsg949();
  void SendMsg870(uint8_t value);

  // The checked senders: each refuses what the player's state, the map or the message does not
  // allow (telling the player where a rule refuses, silent where only an argument is wrong)
  // and then sends. A null message sends nothing.
  // 24 bytes; an amount (i32 at 20) above 100 is refused with box and red line 1146370.
  void SendMsg965(const void* message);
  // Built here (u32 at 12); nothing while an inventory request is pending. A value other than 0
  // starts the request (flag and a timer of 60).
  void SendMsg314(uint32_t value);
  // 28 bytes, target theme (u16 at 12) and stage (u16 at 14): refused during the guild war into
  // a kind-1 map or theme 77, while the own state is busy, and to the restricted maps for the
  // listed classes.
  void SendMapMove(const void* message);
  // 12 bytes, preceded once by a header-only 677 when Msg677Pending is set.
  void SendMsg71(const void* message);
  // The item requests. Each refuses a slot outside 0..71, an item barred on this map (box
  // 1010139) and an item that asks the player first (the confirmation box; the answer sends).
  // 16 bytes, slot at 12, the shown pocket's record.
  void SendItemAction(const void* message);
  // 880 bytes, pocket at 12, slot at 13.
  void SendMsg220(const void* message);
  // 216 bytes, slot at 12, a text of at most 199 characters from 13.
  void SendMsg250(const void* message);
  // 20 bytes, pocket at 16, slot at 17; nothing while an item request is pending.
  void SendItemAction20(const void* message);
  // 16 bytes, pocket at 12, slot at 13; also the kind-47, use-counter, chaos-war, mode and
  // cooldown-group rules.
  void SendItemUse(const void* message);
  // Built here: the six values at 12..17 and the own player's value, position and facing.
  void SendMsg118(uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4, uint8_t a5, uint8_t a6);
  // Built here (967): the own player's and its pet's positions; nothing without a player.
  void SendPositionReport();
  // 24 bytes after a position report, unless the mini-game rule keeps the value (u32 at 16).
  void SendMsg76(const void* message);
  // The status message (type 21) of the periodic step.
  void SendStatus();
  // "UserData/TcpPacketTransInfo.txt" with the four traffic totals; skipped when unwritable.
  void WriteTrafficFile();
  // The periodic step's part kept in the link: the tick counter sets the status flag.
  void CountStatusTick();
  void ResetStatusTicks() {
    status_flag_ = 0;
    tick_counter_ = 0;
  }

  const std::string& IpText() const {
    return ip_text_;
  }
  const std::string& PortText() const {
    return port_text_;
  }
  // Bytes buffered and not yet cut.
  int32_t ReceivedCount() const {
    return static_cast<int32_t>(cut_end_ - cut_at_);
  }
  // Bytes moved inside the buffer since the link object was made.
  uint64_t BytesMoved() const {
    return bytes_moved_;
  }

 private:
  // A read while bytes are held: completes the held message from it and cuts the rest in place.
  void HoldBytes(const uint8_t* bytes, int32_t count);
  // The bytes the held message's front needs before it can be cut or refused (`held` of them
  // are in the buffer).
  int32_t HeldNeed(int32_t held) const;
  // End of what the buffer holds (while the bytes being cut are the buffer's).
  int32_t HeldEnd() const;
  // Counts `got` bytes just added to the buffer and cuts what is whole.
  void Received(int32_t got);
  void CountReceived(int32_t got);
  // Cuts every whole message of the `count` bytes at `bytes` (the buffer's own or the caller's)
  // and keeps the rest at the front of the buffer.
  void CutMessages(const uint8_t* bytes, int32_t count);
  // Every header but a whole wrapper's: 0 go on, 2 more bytes needed.
  int32_t CutOther(const uint8_t* front);
  // Zeroes what an earlier unpacking left beyond `unpacked` bytes (`dirty` of them may be
  // set); returns the new dirty mark.
  uint32_t ClearStale(unsigned int unpacked, uint32_t dirty);
  // Copies what is left of the caller's bytes being cut (and those waiting behind them) into the
  // buffer, which is cut on.
  void HoldUncut();
  void SendCopy(const void* message, int32_t bytes);

  std::string ip_text_;
  std::string port_text_;
  uint32_t connect_argument_ = 0;
  // The bytes being cut: the buffer, or while a read is cut in place the caller's bytes.
  const uint8_t* cut_from_ = nullptr;
  // The first uncut byte and the end of the bytes at cut_from_; between reads the buffer's
  // front and the end of what it holds.
  const uint8_t* cut_at_ = nullptr;
  const uint8_t* cut_end_ = nullptr;
  bool cutting_ = false;
  // A read during a cut found the buffer full and left the rest in the socket: the read that
  // comes back from cutting reads again.
  bool read_waits_ = false;
  // The caller's bytes that follow the ones being cut while a held message is completed.
  const uint8_t* pending_from_ = nullptr;
  int32_t pending_ = 0;
  uint64_t bytes_moved_ = 0;
  std::unique_ptr<uint8_t[]> recv_;
  std::unique_ptr<uint8_t[]> unpacked_;
  // Bytes of unpacked_ that may be set. Never below the end of the type word, so that a body
  // too short to carry a type takes the clearing step (the area starts zeroed).
  static constexpr uint32_t kUnpackedTypeEnd = 4;
  uint32_t unpacked_dirty_ = kUnpackedTypeEnd;
  // The wrapped send's areas: null until the first send that wraps.
  std::unique_ptr<uint8_t[]> compressed_;
  std::unique_ptr<uint8_t[]> sealed_;
  std::unique_ptr<uint8_t[]> wire_;
  std::atomic<uint8_t> in_field_{0};
  std::atomic<uint8_t> close_notice_{1};
  uint8_t status_flag_ = 0;
  uint32_t tick_counter_ = 0;
  uint32_t lost_since_ = 0;
  bool lost_timing_ = false;
};

CFieldServer& GetFieldServer();

// The window procedure's part for kFieldServerMessage and kUdpRelayMessage: true when
// `message` was one of them. Main thread.
bool HandleFieldNotification(uint32_t message, uint64_t wparam, int64_t lparam);

// Defined here so that the cut of a read, which hands every message over, takes a feature
// message to its handler without a call into the dispatcher (the compiler inlines it where the
// link is a CFieldServer itself).
[[gnu::always_inline]] inline void CFieldServer::OnPacket(uint32_t id, const uint8_t* message,
                                                          size_t available) {
  if (!IsActive() || message == nullptr) return;
  const FieldCase kind = id - kFirstCaseId <= kLastCaseId - kFirstCaseId
                             ? kCaseTable[id - kFirstCaseId]
                             : FieldCase::kDefault;
  // A feature id with both relay modes off asks the stage nothing: its handler, and the common
  // end only when that handler turned a relay mode on. One test of the three (the modes are
  // bytes, read from the field state itself rather than through their references).
  const uint32_t other = (static_cast<uint32_t>(kind) ^ static_cast<uint32_t>(FieldCase::kLater)) |
                         g_FieldState.arenaRelayMode | g_FieldState.pvpRelayMode;
  if (other != 0) [[unlikely]] {
    DispatchCase(*this, kind, id, message, available);
    return;
  }
  if (FieldMessageHandler* handler = GetFieldMessageRegistry().Find(id))
    handler->OnFieldMessage(message, available);
  if ((g_FieldState.arenaRelayMode | g_FieldState.pvpRelayMode) != 0) [[unlikely]]
    RunCommonEnd(*this, message, available, -1);
}

}  // namespace vaelmoor
