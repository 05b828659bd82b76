#pragma once

#include <cstdint>
#include <vector>

#include "stage/gift_pocket_candidates_port.h"

namespace vaelmoor::test {

// Gives the same candidates for every pocket and records the pockets asked for; installs itself
// while it lives.
class GiftPocketCandidatesPortFake final : public GiftPocketCandidatesPort {
 public:
  GiftPocketCandidatesPortFake() { SetGiftPocketCandidatesPort(this); }
  ~GiftPocketCandidatesPortFake() override { SetGiftPocketCandidatesPort(nullptr); }
  std::vector<GiftRouletteCandidate> ReadGiftPocketCandidates(int32_t pocketId) override {
    asked.push_back(pocketId);
    return candidates;
  }
  std::vector<GiftRouletteCandidate> candidates;
  std::vector<int32_t> asked;
};

}  // namespace vaelmoor::test
