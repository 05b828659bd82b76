#include "platform/message_queue.h"
namespace vaelmoor {
void BindMessageQueueToThisThread() {}
bool OnMessageQueueThread() {
  return true;
}
void PostWindowMessage(uint32_t, uint64_t, int64_t) {}
void PostQuitMessage(int32_t) {}
bool PeekWindowMessage(WindowMessage&, bool) {
  return false;
}
bool WaitWindowMessage(WindowMessage&, uint32_t) {
  return false;
}
size_t PendingWindowMessages() {
  return 0;
}
void SetWindowProcedure(WindowProcedure) {}
int64_t SendWindowMessage(uint32_t, uint64_t, int64_t) {
  return 0;
}
int64_t DispatchWindowMessage(const WindowMessage&) {
  return 0;
}
int AddMessagePump(MessagePump) {
  return 0;
}
void RemoveMessagePump(int) {}
void SetWindowTimer(uint64_t, uint32_t) {}
bool KillWindowTimer(uint64_t) {
  return false;
}
void ResetMessageQueue() {}
}  // namespace vaelmoor
