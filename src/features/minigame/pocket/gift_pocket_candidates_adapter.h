#pragma once

#include <cstdint>
#include <vector>

#include "stage/gift_pocket_candidates_port.h"

namespace vaelmoor {

// The roulette's candidates are the pocket's prizes in the gift-pocket file, in file order (the
// roulette shuffles them): name, icon and the three numbers (count and the two values).
class GiftPocketCandidatesAdapter final : public GiftPocketCandidatesPort {
 public:
  std::vector<GiftRouletteCandidate> ReadGiftPocketCandidates(int32_t pocketId) override;
};

}  // namespace vaelmoor
