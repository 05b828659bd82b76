#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace vaelmoor {

inline constexpr uint32_t kWaitInfinite = 0xFFFFFFFFu;

// A Win32-style event. Auto-reset: a successful Wait consumes the signal (one waiter wakes).
// Manual-reset: stays signalled until Reset, every waiter wakes. Any thread.
class Event {
 public:
  explicit Event(bool manualReset = false, bool initiallySet = false);
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  void Set();
  void Reset();
  // True when signalled within `timeoutMs` (kWaitInfinite waits for ever; 0 only polls).
  bool Wait(uint32_t timeoutMs = kWaitInfinite);
  bool IsSet() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable cv_;
  bool manualReset_;
  bool set_;
};

// Critical sections re-enter on the owning thread, as on Windows.
using RecursiveMutex = std::recursive_mutex;
using RecursiveLock = std::lock_guard<std::recursive_mutex>;

// Owner of one worker thread. The thread never outlives its owner: Stop (and the destructor)
// always join. Stop(timeoutMs) sets the stop request, waits; when the thread takes longer than
// the time-out it logs (PlatformLog) and keeps waiting, since detaching a thread that still
// touches shared objects is never safe.
class JoinableThread {
 public:
  JoinableThread() = default;
  ~JoinableThread();
  JoinableThread(const JoinableThread&) = delete;
  JoinableThread& operator=(const JoinableThread&) = delete;

  // Starts `body` on a new thread; false when one is already running. `name` is for logs.
  bool Start(std::function<void(JoinableThread& self)> body, std::string name = "worker");
  // Asks the thread to stop (StopRequested), wakes StopEvent, and joins. Returns false when it
  // joined later than `timeoutMs`. Safe to call when not running. Not from the thread itself.
  bool Stop(uint32_t timeoutMs = 500);
  bool Running() const { return thread_.joinable(); }

  // For the body: polled or waited on to end early.
  bool StopRequested() const { return stopEvent_.IsSet(); }
  Event& StopEvent() { return stopEvent_; }

 private:
  std::thread thread_;
  std::string name_;
  Event stopEvent_{true, false};
  Event finished_{true, false};
};

}  // namespace vaelmoor
