/*
 * Copies each forwarded record into its own byte vector, so a test can compare the bytes after the
 * caller's buffer is gone. Questions are answered from public fields that a test sets beforehand,
 * and commands such as RequestChainReset append text to `calls`, which keeps their relative order.
 * The constructor registers the object and the destructor registers null, not an earlier port, so
 * the lives of two such objects must not overlap.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/event_features_port.h"

namespace vaelmoor::test {

// Records the forwarded copies, the entries and every other call as "Name(args)"; the QWKeeper
// game's presence and the chain count are the test's. Installs itself while it lives.
class EventFeaturesPortFake final : public EventFeaturesPort {
 public:
  EventFeaturesPortFake() { SetEventFeaturesPort(this); }
  ~EventFeaturesPortFake() override { SetEventFeaturesPort(nullptr); }
  // A copy's destructor would also register null and cut off the original while it is still in
  // use.
  EventFeaturesPortFake(const EventFeaturesPortFake&) = delete;
  EventFeaturesPortFake& operator=(const EventFeaturesPortFake&) = delete;

  struct Forwarded {
    uint32_t id;
    std::vector<uint8_t> record;
  };

  // `r` must be readable for `size` bytes; a size of 0 is kept as an entry with an empty record.
  void OnFeatureMessage(uint32_t id, const uint8_t* r, size_t size) override {
    forwarded.push_back({id, std::vector<uint8_t>(r, r + size)});
  }
  void OnCoupleRequest(const uint8_t* r, const std::u16string& partner) override {
    // The id and the 36 bytes are fixed here because this call passes neither, so `r` must hold at
    // least 36 bytes. The entry joins those of OnFeatureMessage in arrival order.
    forwarded.push_back({523, std::vector<uint8_t>(r, r + 36)});
    // Grows only with couple requests, so its indices do not line up with `forwarded` once other
    // messages arrive.
    partners.push_back(partner);
  }
  bool QWKeeperGameExists() override { return qwkeeper; }
  void OnPropertyEntry(const uint8_t* e) override { property_entries.emplace_back(e, e + 12); }
  void OnCoupleEntry(const uint8_t* e) override { couple_entries.emplace_back(e, e + 8); }
  int32_t ChainCount() override { return chain_count; }
  // Leaves no text in `calls`; a test checks the count itself, which ChainCount then hands back.
  void SetChainCount(int32_t count) override { chain_count = count; }
  void RequestChainReset() override { calls.push_back("RequestChainReset()"); }
  void StartChainDisplay() override { calls.push_back("StartChainDisplay()"); }
  void CloseTopDialogs() override { calls.push_back("CloseTopDialogs()"); }
  void ShowBattleMatchIndices() override { calls.push_back("ShowBattleMatchIndices()"); }
  void SetBattleMatchOpponent(const uint8_t*) override {
    calls.push_back("SetBattleMatchOpponent()");
  }
  void SetBattleMatchResult(const uint8_t*) override { calls.push_back("SetBattleMatchResult()"); }
  bool BattleMatchActive() override { return battle_match_active; }
  bool PvpRulesOn() override { return pvp_rules_on; }
  bool PvpFightOn() override { return pvp_fight_on; }
  void SetChaosWarState(uint32_t state) override {
    calls.push_back("SetChaosWarState(" + std::to_string(state) + ")");
  }
  void OnOwnMapEntry(int32_t, int32_t fromStage, int32_t theme, int32_t stage) override {
    // The stage left behind stays out of the text: theme 3 and stage 7 from stage 5 give
    // "OnOwnMapEntry(3,7)" and from_stage 5. A later entry overwrites it.
    from_stage = fromStage;
    calls.push_back("OnOwnMapEntry(" + std::to_string(theme) + "," + std::to_string(stage) + ")");
  }
  // Kept apart from `calls`: every own map entry arrives too.
  void OnOwnMapArrival(int32_t theme, int32_t stage) override {
    arrivals.push_back(std::to_string(theme) + "," + std::to_string(stage));
  }
  void SetChaosWarFlag(uint8_t flag) override {
    calls.push_back("SetChaosWarFlag(" + std::to_string(flag) + ")");
  }

  bool qwkeeper = false;
  bool battle_match_active = false;
  bool pvp_rules_on = false;
  bool pvp_fight_on = false;
  int32_t from_stage = -1;
  int32_t chain_count = 0;
  std::vector<Forwarded> forwarded;
  std::vector<std::vector<uint8_t>> property_entries;
  std::vector<std::vector<uint8_t>> couple_entries;
  std::vector<std::string> calls;
  std::vector<std::string> arrivals;
  std::vector<std::u16string> partners;
};

}  // namespace vaelmoor::test
