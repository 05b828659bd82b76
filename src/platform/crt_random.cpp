#include "platform/crt_random.h"

#include <atomic>

namespace vaelmoor {
namespace {
std::atomic<uint32_t> g_state{1};
}

void CrtSrand(uint32_t seed) {
  g_state.store(seed, std::memory_order_relaxed);
}

int32_t CrtRand() {
  uint32_t old = g_state.load(std::memory_order_relaxed);
  uint32_t next;
  do {
    next = old * 214013u + 2531011u;
  } while (!g_state.compare_exchange_weak(old, next, std::memory_order_relaxed));
  return static_cast<int32_t>((next >> 16) & 0x7FFFu);
}

}  // namespace vaelmoor
