#pragma once

#include "field/map_change_port.h"

namespace vaelmoor {

// The stage's side of an accepted map change: the quick-slot backup of the training stage and
// its switch click, the private shop, the dialogs that must not outlive the map and the map buffs
// of the own state with their icons. The boss-raid and stage countdown bytes, the world-event
// word, the overlay sprite, the theme-27 word, the faction-event flag and the tail's NPC dialog
// and map-view state belong to parts not built yet and are left as the null port leaves them.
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
