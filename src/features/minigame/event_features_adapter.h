#pragma once

#include "field/event_features_port.h"

namespace vaelmoor {

// The event and mini-game messages the field dispatcher forwards to the features that exist: the
// OX quiz's, the gamble wheel's, the Chaos war's (772, 773, 776, 778), the couple system's, the
// QWKeeper game's (555, 558, 564, 565, while it exists) and the element states of the property
// inventory (501, the entries of 502). 651 is handed on too; its handler does nothing.
class EventFeaturesAdapter final : public EventFeaturesPort {
 public:
  void OnFeatureMessage(uint32_t id, const uint8_t* record, size_t size) override;
  void OnCoupleRequest(const uint8_t* record, const std::u16string& partner) override;
  bool QWKeeperGameExists() override;
  void OnPropertyEntry(const uint8_t* entry) override;
  void OnCoupleEntry(const uint8_t* entry) override;
  int32_t ChainCount() override;
  void SetChainCount(int32_t count) override;
  // Constant: a 0x0250 that is no chain step is ignored; the chain runs on.
  void RequestChainReset() override {}
  void StartChainDisplay() override;
  // The battle match's countdown start closes the top windows; its fight, pairing and result.
  void CloseTopDialogs() override;
  void ShowBattleMatchIndices() override;
  void SetBattleMatchOpponent(const uint8_t* record) override;
  void SetBattleMatchResult(const uint8_t* record) override;
  bool BattleMatchActive() override;
  // BattleMatch's PvpRulesOn.
  bool PvpRulesOn() override;
  // BattleMatch's PvpFightOn.
  bool PvpFightOn() override;
  // ChaosWarStatus::SetState and 776's entry open byte.
  void SetChaosWarState(uint32_t state) override;
  void SetChaosWarFlag(uint8_t flag) override;
  // Leaving theme 1 stage 95 for theme 1 stage 1 opens the NPC scene window's guide.
  void OnOwnMapEntry(int32_t fromTheme, int32_t fromStage, int32_t theme, int32_t stage) override;
  // A special stage makes and starts the tutorial guide; any other map deletes it. A league
  // lobby (theme 105, stages 1-3) takes an active league back to waiting.
  void OnOwnMapArrival(int32_t theme, int32_t stage) override;
};

}  // namespace vaelmoor
