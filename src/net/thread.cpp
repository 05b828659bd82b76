/*
 * Runs a worker body and ends it cooperatively: Stop clears the running flag, waits for ThreadProc
 * to report done, then joins. The timed wait only decides whether a delay is logged.
 */
#include "net/thread.h"

#include <chrono>
#include <string>
#include <system_error>

#include "platform/log_sink.h"

namespace vaelmoor {

Thread::~Thread() {
  Stop();
}

uint32_t Thread::ThreadProc(Thread* self) {
  const uint32_t result = self->Run();
  {
    // Changing done_ under the mutex keeps Stop from missing the notification between its test and
    // its sleep.
    std::lock_guard<std::mutex> lock(self->done_mutex_);
    self->done_ = true;
  }
  self->done_cv_.notify_all();
  return result;
}

void Thread::Start() {
  {
    std::lock_guard<std::mutex> lock(done_mutex_);
    done_ = false;
  }
  // Set before the body starts, so its first look at IsRunning sees it.
  running_.store(true);
  try {
    worker_ = std::thread(&Thread::ThreadProc, this);
  } catch (const std::system_error&) {
    running_.store(false);
    throw NetError(u"Thread() - Thread creation failed.");
  }
}

void Thread::Stop() {
  // Nothing to join before Start or after an earlier Stop, so repeated calls are harmless.
  if (!worker_.joinable()) return;
  running_.store(false);
  bool in_time;
  {
    std::unique_lock<std::mutex> lock(done_mutex_);
    in_time = done_cv_.wait_for(lock, std::chrono::milliseconds(stop_timeout_ms_),
                                [this] { return done_; });
  }
  if (!in_time) {
    PlatformLog("Thread stop: the worker took longer than " + std::to_string(stop_timeout_ms_) +
                " ms; waiting for it");
  }
  worker_.join();
}

}  // namespace vaelmoor
