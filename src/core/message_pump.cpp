#include "core/message_pump.h"

#include "platform/message_queue.h"
#include "platform/window_messages.h"

namespace vaelmoor {

void PumpOneMessage() {
  WindowMessage message;
  if (!PeekWindowMessage(message, false) || message.message == WM_QUIT) return;
  PeekWindowMessage(message, true);
  DispatchWindowMessage(message);
}

}  // namespace vaelmoor
