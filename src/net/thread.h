#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "net/monitor.h"

namespace vaelmoor {

// A Monitor that owns one worker thread whose body is Run. The running flag is the only stop
// signal; bodies poll IsRunning and leave their loop when it turns false.
class Thread : public Monitor {
 public:
  Thread() = default;
  // Stops (and joins) the thread; derived classes stop it in their own destructor first when
  // their Run uses their members.
  ~Thread() override;

  // Starts Run on a new thread; throws NetError "Thread() - Thread creation failed." when the
  // system refuses. Does not check for an owned thread: callers guard that.
  void Start();
  // Clears the running flag and waits for the body up to the stop time-out. A body that takes
  // longer is still waited for (and the delay logged): a worker never outlives its owner.
  void Stop();
  bool IsRunning() const { return running_.load(); }
  bool OwnsThread() const { return worker_.joinable(); }
  uint32_t StopTimeoutMs() const { return stop_timeout_ms_; }

 protected:
  // The body; the base does nothing and returns 0.
  virtual uint32_t Run() { return 0; }

 private:
  static uint32_t ThreadProc(Thread* self);

  std::thread worker_;
  uint32_t stop_timeout_ms_ = 500;
  std::atomic<bool> running_{false};
  std::mutex done_mutex_;
  std::condition_variable done_cv_;
  bool done_ = false;
};

}  // namespace vaelmoor
