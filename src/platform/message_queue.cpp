#include "platform/message_queue.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/window_messages.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWaitInfiniteMessage = 0xFFFFFFFFu;

// A SendWindowMessage from another thread, waiting for the main thread to run it.
struct SentCall {
  WindowMessage message;
  int64_t result = 0;
  bool done = false;
};

struct Timer {
  uint32_t interval = 0;
  uint32_t due = 0;
};

struct Queue {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<WindowMessage> posted;
  std::deque<std::shared_ptr<SentCall>> sent;
  std::optional<int32_t> quitCode;
  std::optional<std::thread::id> mainThread;
  WindowProcedure procedure;
  std::vector<std::pair<int, MessagePump>> pumps;
  // The sources' descriptors by id; a source without any is missing here.
  std::map<int, MessagePumpFds> pumpFds;
  int nextPumpId = 1;
  std::map<uint64_t, Timer> timers;
  // Written while the main thread sleeps in poll(), so that a post wakes it.
  int wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  bool polling = false;
};

Queue& Q() {
  static Queue queue;
  return queue;
}

// Wakes a main thread asleep in poll(); the caller holds the mutex.
void WakePollerLocked(Queue& q) {
  if (!q.polling || q.wakeFd < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(q.wakeFd, &one, sizeof one);
}

bool IsMainLocked(Queue& q) {
  return q.mainThread && *q.mainThread == std::this_thread::get_id();
}

// Binds the queue to the calling thread when nothing is bound yet; true on the main thread.
bool EnsureMain() {
  Queue& q = Q();
  std::lock_guard lock(q.mutex);
  if (!q.mainThread) q.mainThread = std::this_thread::get_id();
  return IsMainLocked(q);
}

int64_t CallProcedure(const WindowMessage& m) {
  WindowProcedure procedure;
  {
    std::lock_guard lock(Q().mutex);
    procedure = Q().procedure;
  }
  return procedure ? procedure(m.message, m.wParam, m.lParam) : 0;
}

// Main thread: runs the calls other threads handed over, then the event sources.
void RunSentAndPumps() {
  Queue& q = Q();
  for (;;) {
    std::shared_ptr<SentCall> call;
    {
      std::lock_guard lock(q.mutex);
      if (q.sent.empty()) break;
      call = q.sent.front();
      q.sent.pop_front();
    }
    const int64_t result = CallProcedure(call->message);
    {
      std::lock_guard lock(q.mutex);
      call->result = result;
      call->done = true;
    }
    q.changed.notify_all();
  }
  std::vector<std::pair<int, MessagePump>> pumps;
  {
    std::lock_guard lock(q.mutex);
    pumps = q.pumps;  // a source may add or remove sources while it runs
  }
  for (auto& [id, pump] : pumps)
    if (pump) pump();
}

// Posted messages first, then the quit request, then a due timer, as Windows orders them.
bool TakeLocked(Queue& q, WindowMessage& out, bool remove) {
  if (!q.posted.empty()) {
    out = q.posted.front();
    if (remove) q.posted.pop_front();
    return true;
  }
  if (q.quitCode) {
    out = WindowMessage{WM_QUIT, static_cast<uint64_t>(static_cast<uint32_t>(*q.quitCode)), 0};
    if (remove) q.quitCode.reset();
    return true;
  }
  if (!q.timers.empty()) {
    const uint32_t now = TickCount();
    for (auto& [id, timer] : q.timers) {
      if (static_cast<int32_t>(now - timer.due) >= 0) {
        out = WindowMessage{WM_TIMER, id, 0};
        if (remove) timer.due = now + timer.interval;
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void BindMessageQueueToThisThread() {
  std::lock_guard lock(Q().mutex);
  Q().mainThread = std::this_thread::get_id();
}

bool OnMessageQueueThread() {
  std::lock_guard lock(Q().mutex);
  return IsMainLocked(Q());
}

bool MessageQueueBoundElsewhere() {
  std::lock_guard lock(Q().mutex);
  return Q().mainThread && !IsMainLocked(Q());
}

void PostWindowMessage(uint32_t message, uint64_t wParam, int64_t lParam) {
  {
    std::lock_guard lock(Q().mutex);
    Q().posted.push_back(WindowMessage{message, wParam, lParam});
    WakePollerLocked(Q());
  }
  Q().changed.notify_all();
}

void PostQuitMessage(int32_t exitCode) {
  {
    std::lock_guard lock(Q().mutex);
    Q().quitCode = exitCode;
    WakePollerLocked(Q());
  }
  Q().changed.notify_all();
}

bool PeekWindowMessage(WindowMessage& out, bool remove) {
  if (EnsureMain()) RunSentAndPumps();
  std::lock_guard lock(Q().mutex);
  return TakeLocked(Q(), out, remove);
}

namespace {

bool Wait(WindowMessage& out, bool forever, std::chrono::microseconds timeout) {
  using namespace std::chrono;
  const bool main = EnsureMain();
  const auto deadline = steady_clock::now() + timeout;
  Queue& q = Q();
  std::vector<MessagePumpFds> sources;
  std::vector<MessageWaitFd> wanted;
  std::vector<pollfd> fds;
  for (;;) {
    if (main) RunSentAndPumps();
    std::unique_lock lock(q.mutex);
    if (TakeLocked(q, out, true)) return true;
    const auto now = steady_clock::now();
    if (!forever && now >= deadline) return false;
    auto wake = forever ? now + hours(1) : deadline;
    if (!q.timers.empty()) wake = std::min(wake, now + milliseconds(2));
    // Sources that tell their descriptors: sleep until one is ready or a post writes the wake
    // descriptor (set up under the lock that the posts take, so none is missed).
    if (main && !q.pumps.empty() && q.pumpFds.size() == q.pumps.size() && q.wakeFd >= 0) {
      sources.clear();
      for (const auto& [id, source] : q.pumpFds) sources.push_back(source);
      q.polling = true;
      lock.unlock();
      wanted.clear();
      for (const MessagePumpFds& source : sources) source(wanted);
      fds.assign(1, pollfd{q.wakeFd, POLLIN, 0});
      for (const MessageWaitFd& w : wanted) {
        const short events =
            static_cast<short>((w.readable ? POLLIN : 0) | (w.writable ? POLLOUT : 0) |
                               (w.peer_closed ? POLLRDHUP : 0));
        if (w.fd >= 0 && events != 0) fds.push_back(pollfd{w.fd, events, 0});
      }
      const auto left =
          std::max<int64_t>(0, duration_cast<nanoseconds>(wake - steady_clock::now()).count());
      const timespec time_out{static_cast<time_t>(left / 1000000000),
                              static_cast<long>(left % 1000000000)};
      ::ppoll(fds.data(), fds.size(), &time_out, nullptr);
      lock.lock();
      q.polling = false;
      uint64_t count = 0;
      while (read(q.wakeFd, &count, sizeof count) == static_cast<ssize_t>(sizeof count)) {
      }
      continue;
    }
    // Sources and timers can't wake us: look again every few milliseconds while there are any.
    if (!q.pumps.empty()) wake = std::min(wake, now + milliseconds(2));
    q.changed.wait_until(lock, wake, [&] {
      return !q.posted.empty() || q.quitCode.has_value() || (main && !q.sent.empty());
    });
  }
}

}  // namespace

bool WaitWindowMessage(WindowMessage& out, uint32_t timeoutMs) {
  return Wait(out, timeoutMs == kWaitInfiniteMessage, std::chrono::milliseconds(timeoutMs));
}

bool WaitWindowMessageUs(WindowMessage& out, uint64_t timeoutUs) {
  return Wait(out, false, std::chrono::microseconds(timeoutUs));
}

size_t PendingWindowMessages() {
  std::lock_guard lock(Q().mutex);
  return Q().posted.size();
}

void SetWindowProcedure(WindowProcedure procedure) {
  std::lock_guard lock(Q().mutex);
  Q().procedure = std::move(procedure);
}

int64_t SendWindowMessage(uint32_t message, uint64_t wParam, int64_t lParam) {
  const WindowMessage m{message, wParam, lParam};
  Queue& q = Q();
  std::shared_ptr<SentCall> call;
  {
    std::lock_guard lock(q.mutex);
    if (!q.mainThread || IsMainLocked(q)) {
      call = nullptr;
    } else {
      call = std::make_shared<SentCall>();
      call->message = m;
      q.sent.push_back(call);
      WakePollerLocked(q);
    }
  }
  if (!call) return CallProcedure(m);
  q.changed.notify_all();
  std::unique_lock lock(q.mutex);
  q.changed.wait(lock, [&] { return call->done; });
  return call->result;
}

int64_t DispatchWindowMessage(const WindowMessage& message) {
  return CallProcedure(message);
}

int AddMessagePump(MessagePump pump, MessagePumpFds fds) {
  std::lock_guard lock(Q().mutex);
  const int id = Q().nextPumpId++;
  Q().pumps.emplace_back(id, std::move(pump));
  if (fds) Q().pumpFds[id] = std::move(fds);
  // A main thread asleep on the other sources' descriptors runs the new one now.
  WakePollerLocked(Q());
  return id;
}

void WakeMessageWait() {
  std::lock_guard lock(Q().mutex);
  WakePollerLocked(Q());
}

void RemoveMessagePump(int id) {
  std::lock_guard lock(Q().mutex);
  auto& pumps = Q().pumps;
  for (auto it = pumps.begin(); it != pumps.end(); ++it) {
    if (it->first == id) {
      pumps.erase(it);
      Q().pumpFds.erase(id);
      return;
    }
  }
}

bool HasMessagePump(int id) {
  std::lock_guard lock(Q().mutex);
  for (const auto& [registered, pump] : Q().pumps)
    if (registered == id) return true;
  return false;
}

void SetWindowTimer(uint64_t id, uint32_t intervalMs) {
  std::lock_guard lock(Q().mutex);
  Q().timers[id] = Timer{intervalMs, TickCount() + intervalMs};
}

bool KillWindowTimer(uint64_t id) {
  std::lock_guard lock(Q().mutex);
  return Q().timers.erase(id) > 0;
}

void ResetMessageQueue() {
  Queue& q = Q();
  std::lock_guard lock(q.mutex);
  q.posted.clear();
  // Release any thread still waiting in SendWindowMessage.
  for (auto& call : q.sent) call->done = true;
  q.sent.clear();
  q.quitCode.reset();
  q.mainThread.reset();
  q.procedure = nullptr;
  q.pumps.clear();
  q.pumpFds.clear();
  q.timers.clear();
  q.changed.notify_all();
}

}  // namespace vaelmoor
