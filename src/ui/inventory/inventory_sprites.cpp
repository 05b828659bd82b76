/*
 * Loads the sprites the inventory drawing shares and keeps them in one process-owned set. Until
 * LoadInventorySprites has run, drawers find null pointers unless a caller set some. The loaded
 * flag turns later calls into no-ops until ReleaseInventorySprites resets it.
 */
#include "ui/inventory/inventory_sprites.h"

#include <string>

#include "core/process_owned.h"
#include "resources/sprite.h"

namespace vaelmoor {
namespace {

void LoadOne(std::unique_ptr<jSprite>& sprite, const char16_t* file) {
  if (sprite) return;
  sprite = std::make_unique<jSprite>();
  // If both attempts fail the pointer stays set, so a null test does not reveal a missing file.
  if (!sprite->LoadFromFolder(std::u16string(file), false)) sprite->LoadFromFolder(file, true);
}

}  // namespace

InventorySprites& GetInventorySprites() {
  return ProcessOwned<InventorySprites>();
}

void LoadInventorySprites() {
  InventorySprites& s = GetInventorySprites();
  if (s.loaded) return;
  // Set before loading, so a failed file is not retried on later calls.
  s.loaded = true;
  LoadOne(s.shadow, u"item_shadow.spr");
  LoadOne(s.selection, u"inven_select.spr");
  LoadOne(s.miniIcons, u"miniicon.spr");
  LoadOne(s.coolTime, u"cooltime.spr");
  LoadOne(s.rare, u"rare_inven.spr");
  LoadOne(s.property, u"Property_Inven.spr");
  LoadOne(s.lookMark, u"img_lookchange_mark.spr");
  LoadOne(s.lookSelect, u"img_lookchange_select.spr");
  LoadOne(s.socket, u"Socket_Equip.spr");
  LoadOne(s.slotClose, u"slot_Close.spr");
  LoadOne(s.white, u"white.spr");
  LoadOne(s.tabCover, u"Dialog_Tooltip_Piece.spr");
  LoadOne(s.boxChoice, u"selectboxcho.spr");
  LoadOne(s.buffFrame, u"SItem.spr");
  LoadOne(s.donationFrame, u"Screen_Donation_Item.spr");
  LoadOne(s.tagEnable, u"img_Tag_Enable.spr");
  LoadOne(s.tagActive, u"img_Tag_Active.spr");
  LoadOne(s.eventRewardSlot, u"img_DailymissionRewardDlg_Slot.spr");
}

void ReleaseInventorySprites() {
  // Replacing the whole struct also clears `loaded`; raw pointers taken earlier dangle.
  GetInventorySprites() = InventorySprites{};
}

}  // namespace vaelmoor
