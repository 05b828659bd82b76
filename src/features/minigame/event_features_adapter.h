#pragma once

#include "field/event_features_port.h"

namespace vaelmoor {

// The event and mini-game messages of the features that exist: the OX quiz's and the gamble
// wheel's. The others' objects are not built; their messages are dropped.
class EventFeaturesAdapter final : public EventFeaturesPort {
 public:
  void OnFeatureMessage(uint32_t id, const uint8_t* record, size_t size) override;
  // Waits for: the couple system.
  void OnCoupleRequest(const uint8_t*, const std::u16string&) override {}
  // Waits for: the QWKeeper game's object at preload.
  bool QWKeeperGameExists() override { return false; }
  // Waits for: the property inventory.
  void OnPropertyEntry(const uint8_t*) override {}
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
