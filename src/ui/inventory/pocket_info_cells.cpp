/*
 * Draws the cells of the pocket-info, dungeon reward and auto-hunt windows and passes the
 * auto-hunt clicks on. Each cell finds its data by its id's distance from the window's first cell
 * or by the item id in its content, and nothing is kept here between draws. The pocket-info cell
 * gets its corner mark from PocketInfoMarkFrame.
 */
#include "ui/inventory/pocket_info_cells.h"

#include "device/auto_hunt_port.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gui/auto_hunt_ids.h"
#include "gui/gift_pocket_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/pocket_table_ids.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "state/skill_data.h"
#include "ui/inventory/cooldown_overlays.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

// A positive mark kind decides alone, and the item's own rules count only for 0 or below. Kind 2
// gives frame 15 and kind 4 gives 0 whatever the item is, while kind 0 on an item with use code 1
// gives 29.
int32_t PocketInfoMarkFrame(int32_t itemId, int32_t markKind) {
  switch (markKind) {
    case 1:
      return 26;
    case 2:
      return 15;
    case 3:
      return 33;
    default:
      break;
  }
  if (markKind > 0) return 0;
  const ItemDatabase& items = GetItemDatabase();
  const int32_t use = items.CheckItemUse(itemId);
  if (use == 2) return 28;
  if (use == 1) return 29;
  // Reached only when the use code is neither 1 nor 2, so those two marks win over the class code.
  if (items.CheckItemUse2(itemId)) {
    const int32_t code = items.GetItemClassCode(itemId);
    if (code == 3) return 15;
    if (code == 5) return 30;
  }
  return 0;
}

void RenderPocketInfoCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  // Without an icon the lock, mark and count are left out as well.
  if (!DrawSlotItemIcon(slot.ContentId, p.cx, p.cy)) return;
  const auto entry =
      GetGiftPocketPort().Find(static_cast<int32_t>(slot.id) - kPocketTableFirstSlot);
  // A cell whose item has no entry in the gift pocket shows the bare icon.
  if (!entry) return;
  jSprite* mini = GetInventorySprites().miniIcons.get();
  if (entry->locked != 0 && mini != nullptr) mini->DrawFrameCentered(16, p.cx, p.cy);
  if (mini != nullptr)
    if (const int32_t frame = PocketInfoMarkFrame(slot.ContentId, entry->markKind); frame != 0)
      mini->DrawFrame(frame, p.left + 23, p.top + 23);
  if (IsStackableItem(slot.ContentId)) {
    SelectStaticFont(1);
    DrawSlotCount(entry->count, p.left + 1, p.top + 1, 0.54f);
  }
}

void RenderDungeonRewardCell(CGUISlot& slot) {
  // The dungeon window's code puts each entry's item id into its cell's content.
  const SlotPlace p = PlaceOf(slot);
  // The icon sits at a fixed offset from the cell's corner, not at the centre PlaceOf gives.
  DrawSlotItemIcon(slot.ContentId, p.left + 21, p.top + 29);
}

void RenderAutoHuntSkillCell(CGUISlot& slot) {
  const int32_t k = static_cast<int32_t>(slot.id) - kAutoHuntFirstSkillSlot;
  if (k < 0 || k > 7) return;
  const int32_t skillId = GetAutoHuntPort().SkillSlotId(k);
  if (skillId < 0) return;
  const SlotPlace p = PlaceOf(slot);
  // The icons fade with the window.
  const uint32_t opacity = slot.dialog != nullptr ? slot.dialog->opacity : 0xFFu;
  // A skill without a linked picture ends the drawing here, so its cool-down is not drawn either.
  auto* frame = const_cast<jSpriteFrame*>(GetBuiltinIdTable().GetLinkedEntry(skillId));
  if (frame == nullptr) return;
  // The opacity becomes the alpha byte over white: 0x80 gives 0x80FFFFFF, a half-faded icon in its
  // own colours.
  frame->DrawEx(p.left, p.top, 1, 1.0f, 0.0f, (opacity << 24) | 0xFFFFFFu, 0.0f, 0.0f);
  SelectStaticFont(1);
  MyInfoState* state = OwnState();
  const SkillData* record = state != nullptr ? state->FindSkill(skillId) : nullptr;
  // The icon is already drawn at this point, so a skill missing from the own records still shows,
  // just without a cool-down.
  if (record == nullptr || !GetInventorySprites().coolTime) return;
  DrawCooldownOverlay(static_cast<float>(p.left + 18), static_cast<float>(p.top + 16),
                      static_cast<float>(record->timerA), static_cast<float>(record->timerA2));
}

// The last argument tells the port which button was used: false for the left, true for the right.
void AutoHuntSkillCellClick(CGUISlot& slot) {
  GetAutoHuntPort().OnSkillSlotClick(static_cast<int32_t>(slot.id) - kAutoHuntFirstSkillSlot,
                                     false);
}

void AutoHuntSkillCellRightClick(CGUISlot& slot) {
  GetAutoHuntPort().OnSkillSlotClick(static_cast<int32_t>(slot.id) - kAutoHuntFirstSkillSlot, true);
}

}  // namespace vaelmoor
