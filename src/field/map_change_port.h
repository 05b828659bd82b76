#pragma once

#include <cstdint>

namespace vaelmoor {

// What the map change reply (message 134) asks of the stage, its dialogs and the features.
// Implemented by the stage's owner; main thread, inside a receive step.
// Implemented by: stage/
class MapChangePort {
 public:
  virtual ~MapChangePort() = default;
  // Step 1 of an accepted change: the boss-raid display bytes, and on the scene's themes
  // 2000..2099 the stage countdown (400) with its companion byte.
  virtual void BeginMapChange() = 0;
  // The world-event state word (1 or 2 while the event runs).
  virtual int32_t WorldEventState() = 0;
  virtual void ReleaseOverlaySprite() = 0;
  // The word of theme 27's stages 21 and 22, and the faction-event flag's clearing.
  virtual void SetTheme27Word(int32_t value) = 0;
  virtual void ClearFactionEventFlag() = 0;
  // Theme 1 stage 90: MyStage::BackupQuickSlots, then the client's own click on control 60003
  // of dialog 60000.
  virtual void BackupQuickSlots() = 0;
  virtual void ClickQuickSlotSwitch() = 0;
  // The private shop (dialog 15000) after its two messages went out: its mode, owner, slot
  // marks and request flag, the hovered control, dialogs 15000 and 14454.
  virtual void ClosePrivateShop() = 0;
  // Every dialog that must not outlive the map (14454 .. 70513, the item-processing list and
  // dialog 800000, 70891 .. 25000), the display state, the dialog holder and the stage's
  // per-map int, object and byte.
  virtual void CloseMapDialogs() = 0;
  // The ten map buff values of the own state and their buff icons.
  virtual void ResetMapBuffs() = 0;
  // The tail of every reply: a stage byte and the NPC dialog's state; leaving the TraGr map
  // (current theme 106) for another theme restores the views and the minimap.
  virtual void EndMapChangeReply(int32_t destination_theme) = 0;
};

// Installed until the owner installs its own: no world event, nothing released, closed or
// cleared.
class NullMapChangePort final : public MapChangePort {
 public:
  void BeginMapChange() override {}
  int32_t WorldEventState() override { return 0; }
  void ReleaseOverlaySprite() override {}
  void SetTheme27Word(int32_t) override {}
  void ClearFactionEventFlag() override {}
  void BackupQuickSlots() override {}
  void ClickQuickSlotSwitch() override {}
  void ClosePrivateShop() override {}
  void CloseMapDialogs() override {}
  void ResetMapBuffs() override {}
  void EndMapChangeReply(int32_t) override {}
};

// Null restores the null implementation. The port is not owned; main thread, at start-up.
void SetMapChangePort(MapChangePort* port);
MapChangePort& GetMapChangePort();

}  // namespace vaelmoor
