#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace vaelmoor {

// The main window's message queue, in place of the Windows one. Posting is allowed from any
// thread; reading (Peek/Wait), dispatching and SendWindowMessage belong to the main thread:
// the thread that first reads the queue or calls BindMessageQueueToThisThread.
struct WindowMessage {
  uint32_t message = 0;
  uint64_t wParam = 0;
  int64_t lParam = 0;
};

using WindowProcedure = std::function<int64_t(uint32_t message, uint64_t wParam, int64_t lParam)>;

void BindMessageQueueToThisThread();
bool OnMessageQueueThread();
// True when the queue is bound to a thread other than the caller's (false while unbound).
bool MessageQueueBoundElsewhere();

// Appends to the queue and wakes a waiting main thread. Any thread. Always succeeds.
void PostWindowMessage(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0);
// Posts WM_QUIT with the exit code, delivered after every message already queued.
void PostQuitMessage(int32_t exitCode);

// Runs the event sources, then gives the oldest message; with `remove` it leaves the queue.
// False when the queue is empty. Main thread.
bool PeekWindowMessage(WindowMessage& out, bool remove = true);
// Like Peek (with remove) but waits up to `timeoutMs` for a message, running the event sources
// meanwhile (when one is ready, where every source tells its descriptors; otherwise every few
// milliseconds while any are registered). 0xFFFFFFFF waits for ever.
// False on time-out. Main thread.
bool WaitWindowMessage(WindowMessage& out, uint32_t timeoutMs);
// The same with the time-out in microseconds (no wait for ever).
bool WaitWindowMessageUs(WindowMessage& out, uint64_t timeoutUs);
size_t PendingWindowMessages();

// The window procedure that Send and Dispatch call. Main thread; null removes it.
void SetWindowProcedure(WindowProcedure procedure);
// Calls the procedure (0 without one). On the main thread it is called at once; from another
// thread the call is handed to the main thread, run at its next Peek/Wait, and this call
// blocks until then, as SendMessage does.
int64_t SendWindowMessage(uint32_t message, uint64_t wParam = 0, int64_t lParam = 0);
int64_t DispatchWindowMessage(const WindowMessage& message);

// Event sources polled on the main thread before each peek (the SDL window, the socket poller):
// each pushes what it found with PostWindowMessage. A source must not block. Returns an id for
// RemoveMessagePump. Any thread may register; sources run on the main thread only.
using MessagePump = std::function<void()>;
// A source that has work only when one of its descriptors is ready says which (appending to the
// list); while every source says so, a wait sleeps in poll() on them until one is ready, a
// message is posted or the time is up, instead of running the sources every few milliseconds.
struct MessageWaitFd {
  int fd = -1;
  bool readable = false;
  bool writable = false;
  bool peer_closed = false;  // the other end of a stream ended its side
};
using MessagePumpFds = std::function<void(std::vector<MessageWaitFd>& fds)>;
int AddMessagePump(MessagePump pump, MessagePumpFds fds = nullptr);
void RemoveMessagePump(int id);
// A source's descriptors or what it waits for on them changed: a main thread asleep on them
// looks again. Any thread.
void WakeMessageWait();
// Whether the source is still registered: ResetMessageQueue drops every source, so an id kept
// from before it no longer stands for one. Ids are never reused.
bool HasMessagePump(int id);

// Window timers (SetTimer/KillTimer): every `intervalMs` on the tick clock, WM_TIMER with the
// id in wParam is posted, at most one pending per timer, as on Windows. Setting an existing
// id restarts it. Main thread.
void SetWindowTimer(uint64_t id, uint32_t intervalMs);
bool KillWindowTimer(uint64_t id);

// Drops queued messages, timers, sources, the procedure and the thread binding (tests).
void ResetMessageQueue();

}  // namespace vaelmoor
