#include "platform/threads.h"
namespace vaelmoor {
Event::Event(bool manualReset, bool initiallySet) : manualReset_(manualReset), set_(initiallySet) {}
void Event::Set() {}
void Event::Reset() {}
bool Event::Wait(uint32_t) {
  return false;
}
bool Event::IsSet() const {
  return false;
}
JoinableThread::~JoinableThread() {}
bool JoinableThread::Start(std::function<void(JoinableThread&)>, std::string) {
  return false;
}
bool JoinableThread::Stop(uint32_t) {
  return false;
}
}  // namespace vaelmoor
