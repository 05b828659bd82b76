#pragma once

#include <cstdint>
#include <vector>

#include "stage/gift_roulette.h"

namespace vaelmoor {

// The candidates of a gift pocket, read from the gift-pocket data file, for the roulette to
// spin through. Main thread.
// Implemented by: features/
class GiftPocketCandidatesPort {
 public:
  virtual ~GiftPocketCandidatesPort() = default;
  virtual std::vector<GiftRouletteCandidate> ReadGiftPocketCandidates(int32_t pocketId) = 0;
};

// Installed until the owner installs its own: a pocket holds no candidates.
class NullGiftPocketCandidatesPort final : public GiftPocketCandidatesPort {
 public:
  std::vector<GiftRouletteCandidate> ReadGiftPocketCandidates(int32_t) override { return {}; }
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetGiftPocketCandidatesPort(GiftPocketCandidatesPort* port);
GiftPocketCandidatesPort& GetGiftPocketCandidatesPort();

}  // namespace vaelmoor
