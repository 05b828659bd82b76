#include "app/main_window_closer.h"

#include "app/frame_loop.h"
#include "platform/message_queue.h"
#include "platform/window_messages.h"

namespace vaelmoor {

void MainWindowCloser::CloseMainWindow() {
  SendWindowMessage(WM_CLOSE);
}

void MainWindowCloser::StartExitCountdown(int32_t ticks) {
  ExitCountdown = ticks;
}

}  // namespace vaelmoor
