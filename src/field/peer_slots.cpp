/*
 * Keeps one process-wide table of relay peers, addressed by character index, and works out where
 * datagrams to each peer go. SetPeerSlot fills an entry and derives its address from the listed
 * texts, the reset functions return entries to the free state, and CountLivePeers scans the live
 * flags afresh. Filling and resetting ignore an index outside 0 to 1999.
 */
#include "field/peer_slots.h"

#include "field/field_state.h"
#include "platform/socket_tcp.h"

namespace vaelmoor {
namespace {

constexpr size_t kPeerTextChars = 19;

Ipv4SocketAddress AddressOfText(const std::string& text, uint16_t port_network) {
  return MakeIpv4Address(ParseInetAddr(text), port_network);
}

}  // namespace

void CUserData::Reset() {
  address = Ipv4SocketAddress{};
  given_address = Ipv4SocketAddress{};
  character_index = -1;
  live = 0;
  public_address.clear();
  local_address.clear();
  name.clear();
  second_name.clear();
  theme = -1;
  stage = -1;
  ready = 1;
}

std::array<CUserData, kPeerSlotCount>& PeerSlots() {
  // Built on the first call and kept until the process ends, so references into it stay valid.
  static std::array<CUserData, kPeerSlotCount> slots;
  return slots;
}

bool IsPeerIndex(int64_t index) {
  return index >= 0 && index < kPeerSlotCount;
}

void SetPeerSlot(int32_t index, const std::string& public_address, const std::string& local_address,
                 const std::u16string& name, const std::u16string& second_name,
                 uint16_t port_network, int32_t theme, int32_t stage) {
  if (!IsPeerIndex(index)) return;
  CUserData& slot = PeerSlots()[index];
  // Only a free slot raises the count; filling a live slot again leaves it unchanged.
  if (slot.live == 0) ++LivePeerCount;
  slot.live = 1;
  slot.character_index = index;
  // Cut before the comparison below, which therefore sees at most 19 characters.
  slot.public_address = public_address.substr(0, kPeerTextChars);
  slot.local_address = local_address.substr(0, kPeerTextChars);
  slot.name = name.substr(0, kPeerTextChars);
  slot.second_name = second_name.substr(0, kPeerTextChars);
  slot.theme = theme;
  slot.stage = stage;
  slot.ready = 1;
  // Players behind the same router reach each other on their own network.
  if (index != MyCharacterId && slot.public_address == OwnPublicIpText)
    slot.address = AddressOfText(slot.local_address, HostToNetwork16(UdpPort));
  else
    slot.address = AddressOfText(slot.public_address, port_network);
  slot.given_address = slot.address;
}

void ResetPeerSlot(int32_t index) {
  if (!IsPeerIndex(index)) return;
  PeerSlots()[index].Reset();
}

void ResetAllPeerSlots() {
  for (CUserData& slot : PeerSlots()) slot.Reset();
}

int32_t CountLivePeers() {
  int32_t live = 0;
  for (const CUserData& slot : PeerSlots())
    if (slot.live != 0) ++live;
  return live;
}

}  // namespace vaelmoor
