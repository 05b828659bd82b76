// The messenger link's receive path: frames cut from the ring, their check byte, the messenger
// cipher and LZF opened, and the message handed to the dispatcher, whose own handlers read it
// (the link counts as active; its sends go nowhere).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "net/messenger_server.h"
#include "net/net_ciphers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vaelmoor;
  fuzz::BindMainThread();
  static const bool ciphers = (SetUpLinkCiphers(), true);
  (void)ciphers;
  if (size > 0x7FFFFFFF) return 0;
  // One link for the process (its ring is large); each input starts from an empty ring.
  static CMessengerServer* link = [] {
    auto* l = new CMessengerServer();
    l->SetActive(1);
    return l;
  }();
  link->OnBytes(data, static_cast<int32_t>(size));
  CCircularBufferSC& ring = link->PacketManager().Ring();
  ring.Skip(ring.Length());
  return 0;
}
