/*
 * Splits a socket notification into event and error and passes it to the link its message number
 * belongs to.
 */
#include "net/link_notifications.h"

#include "net/channel_server.h"
#include "net/char_sel_server.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "platform/socket_tcp.h"

namespace vaelmoor {

bool HandleLinkNotification(uint32_t message, uint64_t, int64_t lparam) {
  // The low word is the event and the high word the error: 0x27460001 is event 1 with error 10054.
  const uint32_t event = static_cast<uint32_t>(lparam & 0xFFFF);
  const uint32_t error = static_cast<uint32_t>((lparam >> 16) & 0xFFFF);
  switch (message) {
    case kChannelServerMessage:
      if (error != 0 || event == kFdClose)
        GetChannelServer().Close();
      else if (event == kFdRead)
        GetChannelServer().OnReceive();
      return true;
    case kCharSelServerMessage:
      // Event and error are not looked at for this link; each notification receives first, then
      // processes packets.
      GetCharSelServer().Recv();
      GetCharSelServer().ProcessPackets();
      return true;
    case kMessengerServerMessage:
      if (error != 0 || event == kFdClose) {
        // The service hears of the close before Disconnect runs, so keep this order.
        GetNetServices().messenger_link_closed();
        GetMessengerServer().Disconnect();
      } else if (event == kFdRead) {
        GetMessengerServer().OnReceive();
      }
      return true;
    default:
      return false;
  }
}

}  // namespace vaelmoor
