#include "app/main_window_closer.h"

#include "platform/message_queue.h"
#include "platform/window_messages.h"

namespace vaelmoor {

void MainWindowCloser::CloseMainWindow() {
  SendWindowMessage(WM_CLOSE);
}

}  // namespace vaelmoor
