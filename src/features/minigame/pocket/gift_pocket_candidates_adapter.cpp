/*
 * Turns one pocket's prizes into roulette candidates through a GiftPocket that lives only for the
 * call. It uses ReadFilePrizes and not Load, so the file's order is kept and a failed read gives
 * an empty list without a message box.
 */
#include "features/minigame/pocket/gift_pocket_candidates_adapter.h"

#include "features/minigame/pocket/gift_pocket.h"

namespace vaelmoor {

std::vector<GiftRouletteCandidate> GiftPocketCandidatesAdapter::ReadGiftPocketCandidates(
    int32_t pocketId) {
  GiftPocket pocket;
  // A missing file leaves the roulette without candidates; it then spins nothing.
  if (!pocket.ReadFilePrizes(static_cast<uint32_t>(pocketId))) return {};
  std::vector<GiftRouletteCandidate> candidates;
  candidates.reserve(pocket.prizes.size());
  for (const GiftPocketPrize& prize : pocket.prizes) {
    GiftRouletteCandidate c;
    c.Name = prize.name;
    c.Values = {static_cast<int32_t>(prize.count), static_cast<int32_t>(prize.valueA),
                static_cast<int32_t>(prize.valueB)};
    c.Icon = prize.icon;
    candidates.push_back(c);
  }
  return candidates;
}

}  // namespace vaelmoor
