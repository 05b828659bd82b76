#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "field/map_change_port.h"

namespace vaelmoor::test {

// Installs itself for its lifetime; answers with the world-event state set and records each
// call by name (the tail with its destination theme).
class MapChangePortFake final : public MapChangePort {
 public:
  MapChangePortFake() { SetMapChangePort(this); }
  ~MapChangePortFake() override { SetMapChangePort(nullptr); }
  MapChangePortFake(const MapChangePortFake&) = delete;
  MapChangePortFake& operator=(const MapChangePortFake&) = delete;

  void BeginMapChange() override { calls.push_back("BeginMapChange"); }
  int32_t WorldEventState() override { return world_event; }
  void ReleaseOverlaySprite() override { calls.push_back("ReleaseOverlaySprite"); }
  void SetTheme27Word(int32_t value) override { theme27_word = value; }
  void ClearFactionEventFlag() override { ++faction_clears; }
  void BackupQuickSlots() override { calls.push_back("BackupQuickSlots"); }
  void ClickQuickSlotSwitch() override { calls.push_back("ClickQuickSlotSwitch"); }
  void ClosePrivateShop() override { calls.push_back("ClosePrivateShop"); }
  void CloseMapDialogs() override { calls.push_back("CloseMapDialogs"); }
  void ResetMapBuffs() override { calls.push_back("ResetMapBuffs"); }
  void EndMapChangeReply(int32_t theme) override { tails.push_back(theme); }

  int32_t world_event = 0;
  int32_t theme27_word = 0;
  int32_t faction_clears = 0;
  std::vector<std::string> calls;
  std::vector<int32_t> tails;
};

}  // namespace vaelmoor::test
