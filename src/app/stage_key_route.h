#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage chapter's key, character and input-method messages from the window procedure: the
// topmost dialog when shown, then the chat window, whose focus box takes the typed line, then
// the message popup when visible. The first dialog that takes the message ends the route.
// Main thread.
void RouteStageKeys(uint32_t message, uint64_t wparam, int64_t lparam);

}  // namespace vaelmoor
