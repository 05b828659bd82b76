#pragma once

#include <memory>

namespace vaelmoor {

class jSprite;

// The sprites the inventory grids and cells draw their marks with, loaded from the UI folders
// on first use (a file that does not load stays empty and draws nothing). Main thread.
struct InventorySprites {
  std::unique_ptr<jSprite> shadow;           // "item_shadow.spr"
  std::unique_ptr<jSprite> selection;        // "inven_select.spr"
  std::unique_ptr<jSprite> miniIcons;        // "miniicon.spr"
  std::unique_ptr<jSprite> coolTime;         // "cooltime.spr"
  std::unique_ptr<jSprite> rare;             // "rare_inven.spr"
  std::unique_ptr<jSprite> property;         // "Property_Inven.spr"
  std::unique_ptr<jSprite> lookMark;         // "img_lookchange_mark.spr"
  std::unique_ptr<jSprite> lookSelect;       // "img_lookchange_select.spr"
  std::unique_ptr<jSprite> socket;           // "Socket_Equip.spr"
  std::unique_ptr<jSprite> slotClose;        // "slot_Close.spr"
  std::unique_ptr<jSprite> white;            // "white.spr"
  std::unique_ptr<jSprite> tabCover;         // "Dialog_Tooltip_Piece.spr"
  std::unique_ptr<jSprite> boxChoice;        // "selectboxcho.spr"
  std::unique_ptr<jSprite> buffFrame;        // "SItem.spr"
  std::unique_ptr<jSprite> donationFrame;    // "Screen_Donation_Item.spr"
  std::unique_ptr<jSprite> tagEnable;        // "img_Tag_Enable.spr"
  std::unique_ptr<jSprite> tagActive;        // "img_Tag_Active.spr"
  std::unique_ptr<jSprite> eventRewardSlot;  // "img_DailymissionRewardDlg_Slot.spr"
  bool loaded = false;
};

InventorySprites& GetInventorySprites();
// Loads the files once; sprites a caller set already are kept.
void LoadInventorySprites();
// Frees them (the next use loads them again).
void ReleaseInventorySprites();

}  // namespace vaelmoor
