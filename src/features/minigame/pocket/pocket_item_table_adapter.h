#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gui/gift_pocket_port.h"

namespace vaelmoor {

// The pocket cells read the entries of the pocket the table shows now: the lock flag, the
// count (the signed byte at 10) and the mark kind (the signed byte at 17). The pocket window
// is the gift pocket's content window.
class PocketItemTableAdapter final : public GiftPocketPort {
 public:
  void CloseGiftPocketContent() override;
  std::optional<PocketTableEntry> Find(int32_t index) override;
  bool ShowPocketOf(int32_t itemId) override;
  int32_t ShownPocketItem() override;
  // The roulette's candidates are the pocket's prizes in the gift-pocket file, in file order
  // (the roulette shuffles them): name, icon and the three numbers (count and the two values).
  std::vector<GiftRouletteCandidate> ReadGiftPocketCandidates(int32_t pocketId, uint8_t flagA,
                                                              uint8_t flagB) override;
};

}  // namespace vaelmoor
