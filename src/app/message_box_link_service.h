#pragma once

#include "platform/message_box_wait_port.h"

namespace vaelmoor {

// A box on the main thread keeps the frame tick's link steps going (the field keep-alive and the
// periodic status), which its wait would otherwise hold back for as long as it is up.
class MessageBoxLinkService : public MessageBoxWaitPort {
 public:
  void ServeLinksWhileBoxWaits() override;
};

}  // namespace vaelmoor
