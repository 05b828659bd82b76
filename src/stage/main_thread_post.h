#pragma once

#include <functional>

namespace vaelmoor {

// Hands a piece of work from a worker (the connection thread) to the main thread: it runs once,
// at the main thread's next look at its message queue, before any message is taken. Any thread.
void PostToMainThread(std::function<void()> task);

}  // namespace vaelmoor
