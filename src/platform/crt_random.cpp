/*
 * Steps one generator state held under the platform state's lock; from the initial state 1, the
 * first draw is 2745024 >> 16 = 41.
 */
#include "platform/crt_random.h"

#include "platform/platform_state.h"

namespace vaelmoor {

void CrtSrand(uint32_t seed) {
  LockedPlatformState state;
  state->crt_random = seed;
}

int32_t CrtRand() {
  LockedPlatformState state;
  state->crt_random = state->crt_random * 214013u + 2531011u;
  return static_cast<int32_t>((state->crt_random >> 16) & 0x7FFFu);
}

float RandomUnitFloat() {
  return static_cast<float>(CrtRand() - 16383) / 16383.0f;
}

}  // namespace vaelmoor
