#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/thread.h"
#include "platform/socket_udp.h"

namespace vaelmoor {

inline constexpr int32_t kPeerSlotCount = 2000;

// One relay peer slot, indexed by character index. A Thread by lineage only: the relay never
// starts it and uses it as a record. Main thread.
class CUserData : public Thread {
 public:
  CUserData() { Reset(); }
  ~CUserData() override { Stop(); }

  // The free state.
  void Reset();

  Ipv4SocketAddress address;  // where sends to this peer go
  int32_t character_index = -1;
  uint32_t live = 0;
  std::string public_address;  // at most 19 characters
  std::string local_address;
  std::u16string name;  // at most 19 units
  std::u16string second_name;
  int32_t theme = -1;
  int32_t stage = -1;
  uint8_t ready = 1;  // 1 until the peer's first PlayerSync on this map
  // The address the server's peer list (and its port updates) gave: datagrams claiming this
  // slot are taken only from here or from the relay, and the slot's address only ever takes
  // this one, the relay's or the own one.
  Ipv4SocketAddress given_address;
};

// The process-wide table of 2000 slots.
std::array<CUserData, kPeerSlotCount>& PeerSlots();
bool IsPeerIndex(int64_t index);

// Fills a slot from a peer list entry (ignored above 1999): live, its texts and map, and its
// address: the public text with `port_network`, or for another character behind the own public
// address the local text with the own UdpPort.
void SetPeerSlot(int32_t index, const std::string& public_address, const std::string& local_address,
                 const std::u16string& name, const std::u16string& second_name,
                 uint16_t port_network, int32_t theme, int32_t stage);
// Frees one slot (ignored above 1999), or every slot.
void ResetPeerSlot(int32_t index);
void ResetAllPeerSlots();
// The number of live slots.
int32_t CountLivePeers();

}  // namespace vaelmoor
