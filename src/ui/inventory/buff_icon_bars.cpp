// The buff bar's and the skill-buff bar's cells.
#include "ui/inventory/buff_icon_bars.h"

#include "core/app_globals.h"
#include "core/id_bands.h"
#include "gamedata/item_duration.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/hud_bar_ids.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/my_info_state.h"
#include "state/skill_data.h"
#include "ui/inventory/buff_tooltip_record.h"
#include "ui/inventory/cooldown_overlays.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/ui_state.h"

namespace vaelmoor {

namespace {

// Both ends of each range belong to it. The guards below turn away other ids before the offset
// from the first cell is used as an array index.
constexpr int32_t kFirstPassiveIcon = kSkillIconStripFirstCell;
constexpr int32_t kLastPassiveIcon = kSkillIconStripLastDrawnCell;
constexpr int32_t kFirstBuffCell = kBuffBarFirstCell;
constexpr int32_t kLastBuffCell = kBuffBarLastCell;
constexpr int32_t kFirstSkillBuffCell = kSkillBuffBarFirstCell;
constexpr int32_t kLastSkillBuffCell = kSkillBuffBarLastCell;

// The stage keeps the times by bar position + 1.
int32_t BuffCellTime(int32_t cellId) {
  // Cell 18622 reads BuffTimes[1] and cell 18648 reads BuffTimes[27]. A rejected cell gives 0,
  // which the blink rule treats as time run out.
  if (g_pMyStage == nullptr || cellId < kFirstBuffCell || cellId > kLastBuffCell) return 0;
  return g_pMyStage->BuffBarsData().BuffTimes[static_cast<size_t>(cellId - kFirstBuffCell + 1)];
}

int32_t SkillBuffTime(int32_t cellId) {
  if (g_pMyStage == nullptr || cellId < kFirstSkillBuffCell || cellId > kLastSkillBuffCell)
    return 0;
  return g_pMyStage->BuffBarsData()
      .SkillBuffTimes[static_cast<size_t>(cellId - kFirstSkillBuffCell + 1)];
}

// The duration a cell's time started from; 0 for a cell outside its bar.
int32_t BuffCellTotal(int32_t cellId) {
  if (g_pMyStage == nullptr || cellId < kFirstBuffCell || cellId > kLastBuffCell) return 0;
  // Uses the same index as BuffTimes, so the total and the remaining time handed to the sweep
  // belong to one cell.
  return g_pMyStage->BuffBarsData().BuffTotals[static_cast<size_t>(cellId - kFirstBuffCell + 1)];
}

int32_t SkillBuffTotal(int32_t cellId) {
  if (g_pMyStage == nullptr || cellId < kFirstSkillBuffCell || cellId > kLastSkillBuffCell)
    return 0;
  return g_pMyStage->BuffBarsData()
      .SkillBuffTotals[static_cast<size_t>(cellId - kFirstSkillBuffCell + 1)];
}

constexpr float kBuffIconScale = 0.8f;
constexpr uint32_t kBuffWhite = 0xFFFFFFFFu;

jSprite* BuffFrameSprite() {
  // The load has to come before the fetch. Callers test the result and leave out the border when
  // it is null.
  LoadInventorySprites();
  return GetInventorySprites().buffFrame.get();
}

// The skill's icon frame with the extended draw, scale 0.8; false when it has none.
bool DrawSkillFrame(int32_t skillId, int32_t x, int32_t y, uint32_t colour) {
  jSpriteFrame* frame = const_cast<jSpriteFrame*>(GetBuiltinIdTable().GetLinkedEntry(skillId));
  if (frame == nullptr) return false;
  frame->DrawEx(x, y, 1, kBuffIconScale, 0.0f, colour, 0.0f, 0.0f);
  return true;
}

// Lets the buff bar draw the border, which lies under the icon, only when there is an icon to put
// on it.
bool HasSkillFrame(int32_t skillId) {
  return GetBuiltinIdTable().GetLinkedEntry(skillId) != nullptr;
}

int32_t ItemEffectTimer(int32_t itemId) {
  return TooltipItemEffectTimer(itemId);
}

// The buff whose fixed timer feeds `ActiveBuffValue`, whatever the cell shows.
constexpr int32_t kActiveBuffTimerItem = 8843231;

// Items that run on another item's timer.
int32_t SweepTimerItem(int32_t itemId) {
  // Only the remaining time is redirected. For 8846723 the sweep's total still comes from that
  // item's own duration record, while the time left is read from 8843231's timer.
  switch (itemId) {
    case 8846721:
      return 8871511;
    case 8846722:
      return 8871512;
    case 8846723:
    case 8890126:
    case 8890149:
      return kActiveBuffTimerItem;
    default:
      return itemId;
  }
}

bool DrawsNoSweep(int32_t itemId) {
  // These ids get no sweep even when a duration record exists for them.
  if (InBand(itemId, 7810516, 7810520) || InBand(itemId, 8871723, 8871725) ||
      InBand(itemId, 8871735, 8871739))
    return true;
  for (int32_t one : {8871713, 8871714, 8871717, 8871718, 8871728, 8871729})
    if (itemId == one) return true;
  return false;
}

// The player's state keeps no total of its own for this buff yet.
constexpr int32_t kOwnTotalBuffItem = 8871709;

}  // namespace

int32_t PassiveIconAlpha(int32_t cellId) {
  if (g_pMyStage == nullptr || cellId < kFirstPassiveIcon || cellId > kLastPassiveIcon) return 0;
  // This array starts at the first icon itself, without the step of one that the buff times use.
  // An id outside the strip gives alpha 0, a fully transparent icon.
  return g_pMyStage->BuffBarsData()
      .OwnToggleBarAlpha[static_cast<size_t>(cellId - kFirstPassiveIcon)];
}

void RenderPassiveSkillIcon(CGUISlot& slot) {
  const int32_t id = static_cast<int32_t>(slot.id);
  if (slot.ContentId <= 0 || id < kFirstPassiveIcon || id > kLastPassiveIcon) return;
  // Refreshes the stored alpha before PassiveIconAlpha reads it further down, so a toggle shows in
  // the same draw. Without an own state or a selected skill the last stored alpha stays.
  if (slot.ContentId == 6 && g_pMyStage != nullptr) {
    MyStageBuffBarsData& bars = g_pMyStage->BuffBarsData();
    if (MyInfoState* state = OwnState()) {
      const SkillData* selected =
          state->GetSelectedSkillSlot(static_cast<int8_t>(bars.OwnSoulFormActive));
      if (selected != nullptr)
        bars.OwnToggleBarAlpha[static_cast<size_t>(id - kFirstPassiveIcon)] =
            selected->on != 0 ? 255 : 100;
    }
  }
  const SlotPlace place = PlaceOf(slot);
  // The border keeps full white whatever the skill's state; only the icon on it dims.
  if (jSprite* frame = BuffFrameSprite())
    frame->DrawFrameEx(0, place.left - 3, place.top - 3, 1, kBuffIconScale, 0.0f, kBuffWhite, 0.0f,
                       0.0f);
  const auto alpha = static_cast<uint32_t>(PassiveIconAlpha(id));
  // The alpha goes into the top byte over white: 100 gives 0x64FFFFFF.
  DrawSkillFrame(slot.ContentId, place.left, place.top, (alpha << 24) | 0xFFFFFFu);
}

int32_t BuffBlinkAlpha(int32_t remaining) {
  if (remaining >= 200) return 255;
  const int32_t v = remaining < 0 ? 0 : remaining;
  // Whole steps of 20 alternate: 199 / 20 is 9, odd, so 255; 179 / 20 is 8, even, so 55. The first
  // step below 200 is therefore still bright, and the last one, 0 to 19, is dim. Negative times
  // count as 0 and stay at 55.
  return 55 + 200 * ((v / 20) % 2);
}

uint32_t BuffBlinkColour(int32_t remaining) {
  return (static_cast<uint32_t>(BuffBlinkAlpha(remaining)) << 24) | 0xFFFFFFu;
}

uint32_t BuffItemBlinkColour(int32_t itemId) {
  return BuffBlinkColour(ItemEffectTimer(itemId));
}

bool SkillBuffCellShown(int32_t remaining) {
  return remaining < 200;
}

BuffHoverRect BuffCellHoverRect(int32_t cellId, int32_t barX, int32_t barY) {
  // Expects an id from the bar's first cell on. The fourteenth cell has i = 13, so c = 1 and r =
  // 1: left is barX - 29, right barX - 1, top barY - 32 and bottom barY - 4.
  const int32_t i = cellId - kFirstBuffCell;
  const int32_t c = i % 12;
  const int32_t r = i / 12;
  BuffHoverRect rect;
  rect.left = barX + 3 - 32 * c;
  rect.right = c == 0 ? barX + 33 : rect.left + 28;
  rect.top = barY - 32 * r;
  rect.bottom = r == 0 ? barY + 30 : rect.top + 28;
  return rect;
}

bool MarkHoveredBuff(int32_t cellId, int32_t buffId, int32_t barX, int32_t barY, int32_t mx,
                     int32_t my) {
  // The range test must come first: an id one below the bar would give column -1 and a rectangle
  // to the right of the bar.
  if (cellId < kFirstBuffCell || cellId > kLastBuffCell) return false;
  const BuffHoverRect rect = BuffCellHoverRect(cellId, barX, barY);
  if (!rect.Contains(mx, my)) return false;
  SetTooltipHoveredBuff(static_cast<uint32_t>(buffId), rect.left, rect.top, rect.right, rect.bottom,
                        static_cast<uint32_t>(cellId));
  return true;
}

bool FindBuffItemSweep(int32_t itemId, BuffItemSweep* sweep) {
  float seconds = 0.0f;
  // The id's band picks the section to search, and the other section is not tried when the record
  // is not found.
  const bool found = InBand(itemId, 7810511, 7810525) ? FindSection14Duration(itemId, &seconds)
                                                      : FindSection6Duration(itemId, &seconds);
  if (!found || DrawsNoSweep(itemId) || itemId == kOwnTotalBuffItem) return false;
  // A null sweep only asks whether there is one to draw. On false the caller's values are left
  // untouched.
  if (sweep != nullptr) {
    // The record holds seconds and the timer counts 40 to the second, so 30 seconds become a total
    // of 1200 in the same units as the remaining time.
    sweep->total = seconds * 40.0f;
    sweep->remaining = static_cast<float>(ItemEffectTimer(SweepTimerItem(itemId)));
  }
  return true;
}

void RenderBuffBarCell(CGUISlot& slot) {
  const int32_t id = static_cast<int32_t>(slot.id);
  if (slot.ContentId <= 0 || id < kFirstBuffCell || id > kLastBuffCell) return;
  const SlotPlace place = PlaceOf(slot);
  const int32_t buff = slot.ContentId;
  // The item icon blinks on the item's effect timer, while the skill icon further down blinks on
  // the stage's time for this cell, so the two colours can differ.
  const uint32_t itemColour = BuffItemBlinkColour(buff);
  // Every drawn cell overwrites both fields, so after a pass the id is that of the last cell
  // drawn. The value does not depend on the cell.
  Inventory().ActiveBuffItemId = buff;
  Inventory().ActiveBuffValue = ItemEffectTimer(kActiveBuffTimerItem);
  jSprite* icon = GetItemIconSprite(buff);
  // Frame 0 is tested before the border is drawn, so an icon without it leaves no empty border.
  if (icon != nullptr && SpriteSet::GetFrame(icon, 0) != nullptr) {
    if (jSprite* frame = BuffFrameSprite())
      frame->DrawFrameEx2(0, place.left + 14, place.top - 18, 1, kBuffIconScale, 0.0f, itemColour,
                          0.0f, 0.0f);
    icon->DrawFrameEx2(0, place.left + 14, place.top - 18, 1, kBuffIconScale, 0.0f, itemColour,
                       0.0f, 0.0f);
  }
  const int32_t remaining = BuffCellTime(id);
  const uint32_t colour = BuffBlinkColour(remaining);
  // This test is separate from the item icon's: an id with both an icon sprite and a skill frame
  // draws both.
  if (HasSkillFrame(buff)) {
    if (jSprite* frame = BuffFrameSprite())
      frame->DrawFrameEx2(0, place.left + 14, place.top - 18, 1, kBuffIconScale, 0.0f, colour, 0.0f,
                          0.0f);
    if (DrawSkillFrame(buff, place.left + 1, place.top - 32, colour))
      DrawCooldownOverlayScaled(static_cast<float>(place.left), static_cast<float>(place.top - 32),
                                kBuffIconScale, static_cast<float>(BuffCellTotal(id)),
                                static_cast<float>(remaining));
  }
  BuffItemSweep sweep;
  // Does not depend on either icon having been drawn; the item's duration record decides.
  if (FindBuffItemSweep(buff, &sweep))
    DrawCooldownOverlayScaled(static_cast<float>(place.left), static_cast<float>(place.top - 31),
                              kBuffIconScale, sweep.total, sweep.remaining);
  // The hover rectangle is worked out from the bar's position and the cell id, not from the slot's
  // own place, so a slot without a dialog cannot be hovered.
  if (slot.dialog != nullptr)
    MarkHoveredBuff(id, buff, slot.dialog->x, slot.dialog->y, MouseX.load(), MouseY.load());
}

void RenderSkillBuffCell(CGUISlot& slot) {
  const int32_t id = static_cast<int32_t>(slot.id);
  if (slot.ContentId <= 0 || id < kFirstSkillBuffCell || id > kLastSkillBuffCell) return;
  const int32_t remaining = SkillBuffTime(id);
  // The dialog is tested here because the x position below is read from it.
  if (!SkillBuffCellShown(remaining) || slot.dialog == nullptr) return;
  const SlotPlace place = PlaceOf(slot);
  // The slot's offset is subtracted, so the bar grows to the left: with the dialog at 500, a slot
  // at 32 draws at 468. The y position still comes from the slot's usual place.
  const int32_t x = slot.dialog->x - slot.x;
  const uint32_t colour = BuffBlinkColour(remaining);
  if (jSprite* frame = BuffFrameSprite())
    frame->DrawFrameEx(0, x - 3, place.top - 3, 1, kBuffIconScale, 0.0f, colour, 0.0f, 0.0f);
  DrawSkillFrame(slot.ContentId, x, place.top, colour);
  // Drawn last so that the sweep lies over the icon and its border.
  DrawCooldownOverlayScaled(static_cast<float>(x), static_cast<float>(place.top), kBuffIconScale,
                            static_cast<float>(SkillBuffTotal(id)), static_cast<float>(remaining));
}

}  // namespace vaelmoor
