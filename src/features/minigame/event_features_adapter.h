#pragma once

#include "field/event_features_port.h"

namespace vaelmoor {

// The event and mini-game messages the field dispatcher forwards to the features that exist: the
// OX quiz's, the gamble wheel's, the QWKeeper game's (555, 558, 564, 565, while it exists) and
// the element states of the property inventory (501, the entries of 502).
// The others' objects are not built; their messages are dropped.
class EventFeaturesAdapter final : public EventFeaturesPort {
 public:
  void OnFeatureMessage(uint32_t id, const uint8_t* record, size_t size) override;
  // Waits for: the couple system.
  void OnCoupleRequest(const uint8_t*, const std::u16string&) override {}
  bool QWKeeperGameExists() override;
  void OnPropertyEntry(const uint8_t* entry) override;
  // Waits for: the couple system.
  void OnCoupleEntry(const uint8_t*) override {}
  // Waits for: the chain effect display.
  int32_t ChainCount() override { return 0; }
  // Waits for: the chain effect display.
  void SetChainCount(int32_t) override {}
  // Waits for: the chain effect display.
  void RequestChainReset() override {}
  // Waits for: the chain effect display.
  void StartChainDisplay() override {}
  // Waits for: the battle match.
  void CloseTopDialogs() override {}
  // Waits for: the battle match.
  void ShowBattleMatchIndices() override {}
  // Waits for: the battle match.
  void SetBattleMatchOpponent(const uint8_t*) override {}
  // Waits for: the battle match.
  void SetBattleMatchResult(const uint8_t*) override {}
  // Waits for: the chaos war status.
  void SetChaosWarState(uint32_t) override {}
  // Waits for: the chaos war status.
  void SetChaosWarFlag(uint8_t) override {}
};

}  // namespace vaelmoor
