#pragma once

#include "field/map_change_port.h"

namespace vaelmoor {

// The stage's side of an accepted map change: the encyclopedia's closing, the overlay sprite,
// the transit map's mode, the quick-slot backup of the training stage and its switch click, the
// private shop, the dialogs that must not outlive the map, the map buffs of the own state with
// their icons and the TraGr map's leaving. The boss-raid and stage countdown bytes, the tail's
// stage byte and NPC dialog fields are named only by role, and nothing writes the world-event
// word or reads the faction-event flag, so those are left as the null port leaves them.
class StageMapChange final : public MapChangePort {
 public:
  void BeginMapChange() override;
  int32_t WorldEventState() override;
  void ReleaseOverlaySprite() override;
  void SetTheme27Word(int32_t value) override;
  void ClearFactionEventFlag() override;
  void BackupQuickSlots() override;
  void ClickQuickSlotSwitch() override;
  void ClosePrivateShop() override;
  void CloseMapDialogs() override;
  void ResetMapBuffs() override;
  void EndMapChangeReply(int32_t destination_theme) override;
};

}  // namespace vaelmoor
