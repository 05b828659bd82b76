#include "platform/message_queue.h"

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
  int nextPumpId = 1;
  std::map<uint64_t, Timer> timers;
};

Queue& Q() {
  static Queue queue;
  return queue;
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
  }
  Q().changed.notify_all();
}

void PostQuitMessage(int32_t exitCode) {
  {
    std::lock_guard lock(Q().mutex);
    Q().quitCode = exitCode;
  }
  Q().changed.notify_all();
}

bool PeekWindowMessage(WindowMessage& out, bool remove) {
  if (EnsureMain()) RunSentAndPumps();
  std::lock_guard lock(Q().mutex);
  return TakeLocked(Q(), out, remove);
}

bool WaitWindowMessage(WindowMessage& out, uint32_t timeoutMs) {
  using namespace std::chrono;
  const bool main = EnsureMain();
  const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
  Queue& q = Q();
  for (;;) {
    if (main) RunSentAndPumps();
    std::unique_lock lock(q.mutex);
    if (TakeLocked(q, out, true)) return true;
    const auto now = steady_clock::now();
    if (timeoutMs != kWaitInfiniteMessage && now >= deadline) return false;
    // Sources and timers can't wake us: look again every few milliseconds while there are any.
    auto wake = timeoutMs == kWaitInfiniteMessage ? now + hours(1) : deadline;
    if (!q.pumps.empty() || !q.timers.empty()) wake = std::min(wake, now + milliseconds(2));
    q.changed.wait_until(lock, wake, [&] {
      return !q.posted.empty() || q.quitCode.has_value() || (main && !q.sent.empty());
    });
  }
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

int AddMessagePump(MessagePump pump) {
  std::lock_guard lock(Q().mutex);
  const int id = Q().nextPumpId++;
  Q().pumps.emplace_back(id, std::move(pump));
  return id;
}

void RemoveMessagePump(int id) {
  std::lock_guard lock(Q().mutex);
  auto& pumps = Q().pumps;
  for (auto it = pumps.begin(); it != pumps.end(); ++it) {
    if (it->first == id) {
      pumps.erase(it);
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
  q.timers.clear();
  q.changed.notify_all();
}

}  // namespace vaelmoor
