/*
 * Runs the UDP link to the relay and to other players. A datagram goes from OnReceive through the
 * sender test in OnDatagram to OnPacket, which looks up the row for its type, runs the registered
 * handler on a zero-padded copy and then applies the row's address rule to the sender's slot.
 * Those slot addresses are what Broadcast and SendToPeerByIndex send to, so receiving steers later
 * sending. Broadcast also feeds its message to OnPacket, so the client handles its own messages by
 * the same route. SetRelay has to run before relay traffic can be recognised.
 */
#include "field/udp_client.h"

#include <cstdio>
#include <cstring>

#include "field/field_entry_port.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/field_settings.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/keeper_game_port.h"
#include "field/main_window_close_port.h"
#include "field/party_port.h"
#include "field/peer_slots.h"
#include "field/peer_sync_port.h"
#include "field/relay_catalogue.h"
#include "field/relay_message_registry.h"
#include "net/field_msg_header.h"
#include "net/my_tcp.h"
#include "net/net_services.h"
#include "net/stage_port.h"
#include "platform/file_io.h"
#include "platform/format.h"
#include "platform/socket_tcp.h"
#include "platform/wide_text.h"
#include "tables/map_location_port.h"

namespace vaelmoor {
namespace {

constexpr int32_t kUdpBufferBytes = 320000;
constexpr uint32_t kRefusalsLogged = 20;

// The totals are 32-bit running counts: a long session wraps them, never overflows them.
void AddTotal(int32_t& total, int32_t& largest, int32_t bytes) {
  // The sum is taken unsigned because signed overflow is undefined: 2147483647 plus 1 becomes
  // -2147483648 here.
  total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(bytes));
  if (bytes > largest) largest = bytes;
}

// True on stages 21 to 26 of themes 15 and 10 while the mode is on; Broadcast then stops after its
// first matching peer.
bool InArenaRelayStage() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  return ArenaRelayMode != 0 && (theme == 15 || theme == 10) && stage >= 21 && stage <= 26;
}

}  // namespace

// One zeroed buffer is allocated here and reused for each receive, so a datagram's bytes last only
// until the next one is read.
CUdpClient::CUdpClient() : recv_(new uint8_t[kUdpRecvBytes]()) {}

CUdpClient::~CUdpClient() {
  CloseSocket();
}

// UdpPort is not touched, so a later OpenSocket starts from the port the last search reached.
void CUdpClient::ResetState() {
  CloseSocket();
  traffic = {};
  relay_address_ = {};
  relay_text_.clear();
  refusals_logged_ = 0;
  peer_flags_.clear();
}

int32_t CUdpClient::OpenSocket() {
  CloseSocket();
  const FieldSettings& settings = GetFieldSettings();
  const uint32_t bind_address = ParseInetAddr(settings.udp_bind_address);
  if (bind_address == 0xFFFFFFFFu && settings.udp_bind_address != "255.255.255.255") {
    NetLog("UDP relay: the bind address setting is not an IPv4 address");
    return 0;
  }
  // Each failed bind closes its socket and moves UdpPort up by one. Starting at 40000 with two
  // ports taken, the third attempt binds 40002, and UdpPort keeps that value for SendToParty. With
  // zero attempts no socket is opened.
  for (uint32_t attempt = 0; attempt < settings.udp_port_attempts; ++attempt) {
    const SocketHandle s = UdpCreate();
    if (s == kInvalidSocket) {
      NetLog("UDP relay: no socket could be created");
      return 0;
    }
    if (UdpBind(s, bind_address, UdpPort)) {
      SocketSetBufferSizes(s, kUdpBufferBytes, kUdpBufferBytes);
      SelectUdpEvents(s, kUdpRelayMessage, kFdRead | kFdWrite);
      socket_ = s;
      socket_open_ = 1;
      refusals_logged_ = 0;
      return 1;
    }
    SocketClose(s);
    // 65535 is the highest port, so the search ends here instead of stepping past it.
    if (UdpPort == 0xFFFF) break;
    ++UdpPort;
  }
  NetLog(FormatA("UDP relay: no free port from %d", static_cast<int32_t>(settings.udp_first_port)));
  return 0;
}

int32_t CUdpClient::CloseSocket() {
  if (socket_open_ == 0) return 0;
  UdpClose(socket_);
  socket_ = kInvalidSocket;
  socket_open_ = 0;
  return 1;
}

uint16_t CUdpClient::BoundPort() const {
  return SocketBoundPort(socket_);
}

void CUdpClient::OnReceive() {
  Ipv4SocketAddress source;
  const int32_t got = UdpRecvFrom(socket_, recv_.get(), kUdpRecvBytes, source);
  // A negative result covers both an empty queue and a failed read; bytes still pending tell them
  // apart.
  if (got < 0) {
    // Nothing waiting is not an error of the link.
    if (socket_open_ != 0 && SocketPendingBytes(socket_) != 0) std::puts("Unstable UDP Packet");
    return;
  }
  // An empty datagram carries nothing; it is not worth a pause of the main thread.
  if (got == 0) return;
  const std::string text = FormatInetAddr(source.address);
  // The lock is held while the handlers run, because OnDatagram calls them before it returns.
  Lock();
  OnDatagram(recv_.get(), static_cast<size_t>(got), source, text);
  Unlock();
}

bool CUdpClient::FromRelay(const Ipv4SocketAddress& source) const {
  // The family test keeps a relay address that has not been set from matching a sender.
  return relay_address_.family == kAddressFamilyInet && SameEndpoint(source, relay_address_);
}

void CUdpClient::OnDatagram(const uint8_t* message, size_t length, const Ipv4SocketAddress& source,
                            std::string_view source_text) {
  // Sixteen bytes are needed because the word at bytes 12 to 15 is read next; when it equals the
  // own character id, the datagram is the client's own.
  if (message == nullptr || length < 16) return;
  if (static_cast<int32_t>(GetLe32(message + 12)) == MyCharacterId) return;
  if (!FromRelay(source)) {
    // Straight from a peer: only a message about a slot whose server-given address sent it.
    const RelayRow* row = FindRelayRow(GetLe16(message + 2));
    bool accepted = false;
    // The slot index must lie wholly inside the datagram: with index_at 16, at least 20 bytes are
    // required. Rows without an index and port-changing rows are refused when they come straight
    // from a peer.
    if (row != nullptr && row->index_at >= 0 && row->address != kRelayPort &&
        length >= static_cast<size_t>(row->index_at) + 4) {
      const auto index = static_cast<int32_t>(GetLe32(message + row->index_at));
      // Compared with given_address rather than address, since OnPacket may overwrite address with
      // the source of a received message.
      accepted = IsPeerIndex(index) && PeerSlots()[index].live != 0 &&
                 SameEndpoint(source, PeerSlots()[index].given_address);
    }
    if (!accepted) {
      // At most 20 refusals are logged until the socket is reopened or the state is reset; later
      // ones are dropped silently.
      if (refusals_logged_ < kRefusalsLogged) {
        ++refusals_logged_;
        NetLog(FormatA("UDP relay: datagram of type %d refused from %s",
                       static_cast<int32_t>(GetLe16(message + 2)), std::string(source_text)));
      }
      return;
    }
  }
  OnPacket(message, length, source, source_text);
}

void CUdpClient::OnPacket(const uint8_t* message, size_t available,
                          const Ipv4SocketAddress& address, std::string_view source_text,
                          uint32_t) {
  if (message == nullptr || available < kFieldMsgHeaderSize) return;
  const FieldMsgHeader h = ReadFieldMsgHeader(message);
  // A header whose check value does not match is dropped before it reaches the traffic totals.
  if (h.check != FieldMsgCheck(h.marker, h.type, h.size)) return;
  // Decided by the address text alone, without the port. An empty relay text matches nothing, so
  // before SetRelay traffic counts as coming from users.
  const bool from_server = !relay_text_.empty() && StrICmp(source_text, relay_text_) == 0;
  if (from_server)
    AddTotal(traffic.recv_from_server_total, traffic.recv_from_server_max, h.size);
  else
    AddTotal(traffic.recv_from_user_total, traffic.recv_from_user_max, h.size);
  // These three types are counted in the totals but go no further.
  if (h.type == 222 || h.type == 598 || h.type == 468) return;
  const RelayRow* row = FindRelayRow(h.type);
  if (row == nullptr) return;
  // Stays -1 for rows without an index. The port rule and type 38 use it to index the slots
  // directly, so their rows must have an index_at.
  int32_t sender = -1;
  if (row->index_at >= 0) {
    if (available < static_cast<size_t>(row->index_at) + 4) return;
    sender = static_cast<int32_t>(GetLe32(message + row->index_at));
    if (!IsPeerIndex(sender)) return;
  }
  // The handlers get a fixed-size copy; what the message lacks stays zero.
  uint8_t record[kRelayLargestCopy] = {};
  // A row that copies 48 bytes from a 44-byte message leaves the last 4 zero. The row's copy size
  // must not exceed kRelayLargestCopy.
  const size_t take = available < row->copy ? available : row->copy;
  std::memcpy(record, message, take);

  // A type nobody handles yet is dropped quietly; its address rule still applies.
  RelayMessageHandler* handler = GetRelayMessageRegistry().Find(h.type);
  bool run = handler != nullptr;
  // A closed gate stops only the handler; the address rule below is still applied.
  if (row->gate == kRelayInParty) run = run && GetPartyPort().InParty();
  if (row->gate == kRelayBoardGame) run = run && GetKeeperGamePort().Exists();
  // The handler is told the row's copy size, not the received length, and runs before the sender's
  // address is updated.
  if (run) handler->OnRelayMessage(record, row->copy);

  switch (row->address) {
    case kRelayLearn:
      LearnPeerAddress(sender, address, source_text);
      break;
    case kRelaySet:
      if (h.type == 38) {
        GetPeerSyncPort().AnswerPeerSync(sender);
        PeerSlots()[sender].ready = 0;
      }
      SetPeerAddress(sender, address);
      break;
    case kRelayPort:
      // Only the server side may move a peer to another port.
      if (from_server) {
        CUserData& slot = PeerSlots()[sender];
        // The two bytes are kept in message order, already in network order on a little-endian
        // machine: 0x1F, 0x90 gives 0x901F, which is port 8080.
        slot.address.port_network = static_cast<uint16_t>(record[16] | (record[17] << 8));
        // Kept in step with the new port, or OnDatagram would refuse the peer's next direct
        // message.
        slot.given_address.port_network = slot.address.port_network;
      }
      break;
    case kRelayAddressNone:
      break;
  }
}

void CUdpClient::SetPeerAddress(int32_t slot, const Ipv4SocketAddress& address) {
  if (IsPeerIndex(slot)) PeerSlots()[slot].address = address;
}

void CUdpClient::LearnPeerAddress(int32_t slot, const Ipv4SocketAddress& address,
                                  std::string_view source_text) {
  // A message passed on by the relay carries the relay's address as its source; learning it would
  // point the peer's slot at the relay.
  if (source_text != relay_text_) SetPeerAddress(slot, address);
}

void CUdpClient::SendTo(const Ipv4SocketAddress& to, const uint8_t* data, int32_t length) {
  // Counted before the socket test, so sends made while the socket is closed are in the totals
  // too.
  AddTotal(traffic.send_to_user_total, traffic.send_to_user_max, length);
  if (socket_open_ == 0) return;
  const int32_t sent = UdpSendTo(socket_, data, length, to);
  if (sent < 0)
    NetLog(">P2P - Send Sock Error");
  else if (sent < length)
    NetLog(">P2P - Send More");
}

void CUdpClient::SendToAddr(const Ipv4SocketAddress& to, const uint8_t* data, int32_t length) {
  SendTo(to, data, length);
}

void CUdpClient::SendToAddrText(const uint8_t* data, int32_t length, const std::string& address,
                                uint16_t port_network) {
  SendTo(MakeIpv4Address(ParseInetAddr(address), port_network), data, length);
}

void CUdpClient::SendToPeer(const Ipv4SocketAddress& to, const uint8_t* data, int32_t length) {
  // One datagram to the peer only: no copy goes to the gateway or any other fixed address.
  SendTo(to, data, length);
}

void CUdpClient::SendToRelay(const uint8_t* data, int32_t length) {
  if (UdpDisabled != 0 || !GetFieldServer().IsActive() || CurrentTheme() == 0 || data == nullptr ||
      length < kFieldMsgHeaderSize || length > kUdpSendCopyBytes)
    return;
  uint8_t copy[kUdpSendCopyBytes] = {};
  std::memcpy(copy, data, static_cast<size_t>(length));
  SendToAddr(relay_address_, copy, length);
}

void CUdpClient::SetRelay(const uint8_t* hello) {
  if (hello == nullptr) return;
  const std::string& host = GetFieldServer().IpText();
  // The address is used for sending and for FromRelay, the text for telling server traffic apart
  // in OnPacket, so both are set from the same host.
  relay_address_ = MakeIpv4Address(ParseInetAddr(host), HostToNetwork16(UdpRelayPort));
  relay_text_ = host;
  uint8_t copy[16];
  std::memcpy(copy, hello, sizeof copy);
  // Sent directly rather than through SendToRelay, so the hello does not depend on that method's
  // conditions. The caller must supply 16 readable bytes.
  SendToAddr(relay_address_, copy, sizeof copy);
}

void SendRelayHello() {
  // The relay knows the sender by its serial word, which carries the character id.
  FieldMsg36 hello;
  hello.Init().SetCharacterId(static_cast<uint32_t>(MyCharacterId));
  WriteFieldMsgSerial(hello.data(), static_cast<uint32_t>(MyCharacterId));
  GetUdpClient().SetRelay(hello.data());
}

void CUdpClient::SendToPeerByIndex(const uint8_t* message36) {
  if (message36 == nullptr) return;
  // The receiver's slot index is the word at byte 16; the caller must supply all 36 bytes.
  const auto index = static_cast<int32_t>(GetLe32(message36 + 16));
  if (!IsPeerIndex(index)) return;
  SendToPeer(PeerSlots()[index].address, message36, 36);
}

void CUdpClient::SendToParty(const uint8_t* message32) {
  if (message32 == nullptr) return;
  for (const PartyMemberEntry& member : GetPartyPort().PartyMembers()) {
    // A negative index ends the list, so members placed after it are not reached.
    if (member.index < 0) break;
    if (member.index == MyCharacterId) continue;
    // A member with our own public address is on the same side of the address translation, so the
    // message goes to its local address.
    if (StrICmp(member.public_address, OwnPublicIpText) == 0)
      SendToAddrText(message32, 32, member.local_address, HostToNetwork16(UdpPort));
    else
      SendToAddrText(message32, 32, member.public_address, member.port_network);
  }
}

void CUdpClient::Broadcast(const uint8_t* message, int32_t length) {
  auto& slots = PeerSlots();
  // Guards the lookups of the own slot below; without a valid own index nothing is sent, but the
  // message is still dispatched locally.
  const bool own_valid = IsPeerIndex(MyCharacterId);
  if (own_valid && UdpDisabled == 0 && GetStagePort().OwnPlayerExists()) {
    const CUserData& own = slots[MyCharacterId];
    const int32_t state = GetFieldStagePort().OwnPlayerState();
    for (int32_t i = 0; i < kPeerSlotCount; ++i) {
      const CUserData& slot = slots[i];
      if (slot.live == 0 || slot.theme != own.theme || slot.stage != own.stage ||
          i == MyCharacterId)
        continue;
      if (state == 202 || state == 203) {
        // In the board game only the partner hears us.
        KeeperGamePort& game = GetKeeperGamePort();
        const int32_t partner = game.QWKeeperOpponent();
        // Sends once and leaves the loop. Without a valid partner the remaining passes send
        // nothing.
        if (game.Exists() && IsPeerIndex(partner)) {
          SendToPeer(slots[partner].address, message, length);
          break;
        }
        continue;
      }
      SendToPeer(slot.address, message, length);
      if (InArenaRelayStage()) break;
    }
  }
  // Passing the own slot's address means an address rule that names the own slot writes back the
  // value it already has.
  const Ipv4SocketAddress own_address =
      own_valid ? slots[MyCharacterId].address : Ipv4SocketAddress{};
  OnPacket(message, static_cast<size_t>(length), own_address, LocalAddressText);
}

// Each generated method copies a fixed number of bytes, so the argument must point to at least
// that many: BroadcastMsg47 reads 20. A size in the list must not exceed kUdpSendCopyBytes.
#define VM_DEFINE_BROADCAST(type, bytes)                     \
  void CUdpClient::BroadcastMsg##type(const void* message) { \
    if (message == nullptr) return;                          \
    uint8_t copy[kUdpSendCopyBytes] = {};                    \
    std::memcpy(copy, message, bytes);                       \
    Broadcast(copy, bytes);                                  \
  }
VAELMOOR_RELAY_BROADCASTS(VM_DEFINE_BROADCAST)
#undef VM_DEFINE_BROADCAST

void CUdpClient::WriteTrafficFile() const {
  const std::string text =
      FormatA("UdpSendToUser_TotalSize : %d\n", traffic.send_to_user_total) +
      FormatA("UdpRecvFromUser_TotalSize : %d\n", traffic.recv_from_user_total) +
      FormatA("UdpSendToUser_MaxSize : %d\n", traffic.send_to_user_max) +
      FormatA("UdpRecvFromUser_MaxSize : %d\n", traffic.recv_from_user_max) +
      FormatA("UdpSendToServer_TotalSize : %d\n", traffic.send_to_server_total) +
      FormatA("UdpRecvFromServer_TotalSize : %d\n", traffic.recv_from_server_total) +
      FormatA("UdpSendToServer_MaxSize : %d\n", traffic.send_to_server_max) +
      FormatA("UdpRecvFromServer_MaxSize : %d\n", traffic.recv_from_server_max);
  WriteFileAtomic("UserData/UdpPacketTransInfo.txt", CrLfLines(text));
}

CUdpClient& GetUdpClient() {
  // Built on the first call; its destructor closes an open socket when the program exits normally.
  static CUdpClient client;
  return client;
}

}  // namespace vaelmoor
