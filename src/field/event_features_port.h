#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vaelmoor {

// What the event, raid, mini-game and couple messages of ids 487 to 778 ask of their feature
// objects (PropertyInventory, OxQuizEvent, GambleSystem, CoupleSystem, QWKeeperGame,
// SeanceCardAlbum, WeddingSystem, BattleMatch, YutGame, ChaosWarStatus, ChainEffectDisplay) and
// of the stage. Records are the messages' local copies. Main thread, inside a receive step.
// Implemented by: features/
class EventFeaturesPort {
 public:
  virtual ~EventFeaturesPort() = default;
  // The feature handler of a forwarded id (OxQuizEvent::OnFieldMsg493 for 493, and so on; 772
  // runs OnFieldMsg772a then OnFieldMsg772b), with its local copy of `size` bytes.
  virtual void OnFeatureMessage(uint32_t id, const uint8_t* record, size_t size) = 0;
  // CoupleSystem::OnFieldMsg523 with its copy and the partner name it stores for a result of 0
  // or more: the narrow name at 16, taken within its 20 bytes and converted.
  virtual void OnCoupleRequest(const uint8_t* record, const std::u16string& partner) = 0;
  // Whether QWKeeperGame exists; its messages are dropped while it does not.
  virtual bool QWKeeperGameExists() = 0;
  // PropertyInventory::OnFieldMsg502Entry (12 bytes), CoupleSystem::OnFieldMsg536Entry (8).
  virtual void OnPropertyEntry(const uint8_t* entry) = 0;
  virtual void OnCoupleEntry(const uint8_t* entry) = 0;
  // MyInfoState's ChainCount; the chain display's reset request; its delay word to 0 and
  // ChainEffectDisplay::Start.
  virtual int32_t ChainCount() = 0;
  virtual void SetChainCount(int32_t count) = 0;
  virtual void RequestChainReset() = 0;
  virtual void StartChainDisplay() = 0;
  // CloseTopDialogs; BattleMatch::ShowIndices, SetOpponent (674's 68 bytes), SetResult (676's
  // 64 bytes).
  virtual void CloseTopDialogs() = 0;
  virtual void ShowBattleMatchIndices() = 0;
  virtual void SetBattleMatchOpponent(const uint8_t* record) = 0;
  virtual void SetBattleMatchResult(const uint8_t* record) = 0;
  // The battle match is on: either of its PvP bytes (the fight, the damage rules) is set.
  virtual bool BattleMatchActive() = 0;
  // The PvP damage rules apply (the battle match's rules byte, also set on the arena maps).
  virtual bool PvpRulesOn() = 0;
  // The battle match's fight is on (its fight byte, set when the fight starts).
  virtual bool PvpFightOn() = 0;
  // ChaosWarStatus::SetState and its flag byte.
  virtual void SetChaosWarState(uint32_t state) = 0;
  virtual void SetChaosWarFlag(uint8_t flag) = 0;
  // The own character's map entry (message 30), before the new map is stored.
  virtual void OnOwnMapEntry(int32_t fromTheme, int32_t fromStage, int32_t theme,
                             int32_t stage) = 0;
  // The own character stands on the entered map (message 30): the special stages' guide.
  virtual void OnOwnMapArrival(int32_t theme, int32_t stage) = 0;
};

// Installed until the owner installs its own: nothing handled, no game, chain count 0.
class NullEventFeaturesPort final : public EventFeaturesPort {
 public:
  void OnFeatureMessage(uint32_t, const uint8_t*, size_t) override {}
  void OnCoupleRequest(const uint8_t*, const std::u16string&) override {}
  bool QWKeeperGameExists() override { return false; }
  void OnPropertyEntry(const uint8_t*) override {}
  void OnCoupleEntry(const uint8_t*) override {}
  int32_t ChainCount() override { return 0; }
  void SetChainCount(int32_t) override {}
  void RequestChainReset() override {}
  void StartChainDisplay() override {}
  void CloseTopDialogs() override {}
  void ShowBattleMatchIndices() override {}
  void SetBattleMatchOpponent(const uint8_t*) override {}
  void SetBattleMatchResult(const uint8_t*) override {}
  bool BattleMatchActive() override { return false; }
  bool PvpRulesOn() override { return false; }
  bool PvpFightOn() override { return false; }
  void SetChaosWarState(uint32_t) override {}
  void SetChaosWarFlag(uint8_t) override {}
  void OnOwnMapEntry(int32_t, int32_t, int32_t, int32_t) override {}
  void OnOwnMapArrival(int32_t, int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetEventFeaturesPort(EventFeaturesPort* port);
EventFeaturesPort& GetEventFeaturesPort();

}  // namespace vaelmoor
