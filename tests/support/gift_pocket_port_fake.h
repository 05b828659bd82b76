#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "gui/gift_pocket_port.h"

namespace vaelmoor::test {

// The pocket table shows the entries a test puts in `entries` (by index) as the pocket
// `shownPocket`, records the pocket items it is asked to show and the content closes; gives the
// same candidates for every pocket and records the pockets asked for. Installs itself while it
// lives.
class GiftPocketPortFake final : public GiftPocketPort {
 public:
  GiftPocketPortFake() { SetGiftPocketPort(this); }
  ~GiftPocketPortFake() override { SetGiftPocketPort(nullptr); }
  GiftPocketPortFake(const GiftPocketPortFake&) = delete;
  GiftPocketPortFake& operator=(const GiftPocketPortFake&) = delete;

  void CloseGiftPocketContent() override { ++closes; }
  std::optional<PocketTableEntry> Find(int32_t index) override {
    const auto it = entries.find(index);
    if (it == entries.end()) return std::nullopt;
    return it->second;
  }
  bool ShowPocketOf(int32_t itemId) override {
    shown.push_back(itemId);
    return true;
  }
  int32_t ShownPocketItem() override { return shownPocket; }
  std::vector<GiftRouletteCandidate> ReadGiftPocketCandidates(int32_t pocketId, uint8_t flagA,
                                                              uint8_t flagB) override {
    asked.push_back(pocketId);
    askedFlags.push_back({flagA, flagB});
    return candidates;
  }

  int closes = 0;
  std::map<int32_t, PocketTableEntry> entries;
  std::vector<int32_t> shown;
  int32_t shownPocket = 0;
  std::vector<GiftRouletteCandidate> candidates;
  std::vector<int32_t> asked;
  std::vector<std::pair<uint8_t, uint8_t>> askedFlags;
};

}  // namespace vaelmoor::test
