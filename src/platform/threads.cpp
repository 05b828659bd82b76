/*
 * Provides a signal that threads can wait on, and a worker thread built on two such signals. One
 * carries the stop request to the body, the other tells Stop that the body has returned. Start
 * clears both before the thread begins; Stop sets the first, waits on the second and then joins.
 */
#include "platform/threads.h"

#include <chrono>

#include "platform/log_sink.h"

namespace vaelmoor {

Event::Event(bool manualReset, bool initiallySet) : manualReset_(manualReset), set_(initiallySet) {}

void Event::Set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  if (manualReset_) {
    cv_.notify_all();
  } else {
    cv_.notify_one();
  }
}

void Event::Reset() {
  std::lock_guard lock(mutex_);
  set_ = false;
}

bool Event::Wait(uint32_t timeoutMs) {
  std::unique_lock lock(mutex_);
  // Tested under the lock before and after each sleep, so an earlier Set is not missed and a
  // spurious wake-up does not count.
  const auto ready = [this] { return set_; };
  if (timeoutMs == kWaitInfinite) {
    cv_.wait(lock, ready);
  } else if (!cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready)) {
    return false;
  }
  // Cleared under the lock that saw it set, so one Set releases at most one waiter.
  if (!manualReset_) set_ = false;
  return true;
}

bool Event::IsSet() const {
  std::lock_guard lock(mutex_);
  return set_;
}

JoinableThread::~JoinableThread() {
  Stop();
}

bool JoinableThread::Start(std::function<void(JoinableThread&)> body, std::string name) {
  // A thread whose body has returned stays joinable, so Stop must run before the next Start.
  if (thread_.joinable() || !body) return false;
  name_ = std::move(name);
  stopEvent_.Reset();
  finished_.Reset();
  thread_ = std::thread([this, body = std::move(body)] {
    body(*this);
    finished_.Set();
  });
  return true;
}

bool JoinableThread::Stop(uint32_t timeoutMs) {
  if (!thread_.joinable()) return true;
  stopEvent_.Set();
  const auto started = std::chrono::steady_clock::now();
  // std::thread has no join with a time-out, so the time limit is put on finished_ instead.
  const bool inTime = finished_.Wait(timeoutMs);
  if (!inTime) {
    PlatformLog("thread '" + name_ + "' did not stop within " + std::to_string(timeoutMs) +
                " ms; still waiting for it");
  }
  thread_.join();
  if (!inTime) {
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - started)
                            .count();
    PlatformLog("thread '" + name_ + "' stopped after " + std::to_string(waited) + " ms");
  }
  return inTime;
}

}  // namespace vaelmoor
