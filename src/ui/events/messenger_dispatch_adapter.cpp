#include "ui/events/messenger_dispatch_adapter.h"

#include "ui/events/block_list.h"
#include "ui/events/friend_list.h"

namespace vaelmoor {

void MessengerDispatchAdapter::Dispatch(uint16_t id, const uint8_t* payload, int32_t length) {
  switch (id) {
    case 3051:
      OnBlockList(payload, length);
      return;
    case 3053:
      OnBlockAdded(payload, length);
      return;
    case 3055:
      OnBlockRemoved();
      return;
    case 3601:
      OnFriendList(payload, length);
      return;
    default:
      // Waits for: the handlers of the guild lists, wars and castles, and masters.
      return;
  }
}

}  // namespace vaelmoor
