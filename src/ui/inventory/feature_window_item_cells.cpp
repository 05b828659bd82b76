/*
 * Draws the item cells of several feature windows from the state their slots hold. The functions
 * take the cell's corner from PlaceOf and place the icon, frames, marks and text at fixed offsets
 * from it, later draws covering earlier ones. Most icons come from ContentId, but the gold store
 * and tag reward cells work out their item from the slot's own id. The meaning of SourceList
 * differs: it is a brightness in the upgrade material cells and a bag pocket in the recommendation
 * cells.
 */
#include "ui/inventory/feature_window_item_cells.h"

#include <string>

#include "gamedata/item_database.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/gui_state.h"
#include "gui/gui_static.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_hud_data.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/inventory/cooldown_overlays.h"
#include "ui/inventory/inven_list_box_drawing.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/item_process_effects.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/static/static_drawing.h"
#include "world/scene_event_state_port.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kGoodsWhite = 0xFFFFFFFF;

// The item's icon frame 0 centred on (x, y) in `colour`; false without an icon.
bool GoodsIconCentred(int32_t itemId, int32_t x, int32_t y, uint32_t colour = kGoodsWhite) {
  // The frame is checked as well as the sprite, so callers can take true to mean that an icon was
  // drawn and skip captions or amounts that would otherwise stand alone.
  if (itemId <= 0) return false;
  jSprite* icon = GetItemIconSprite(itemId);
  if (icon == nullptr || SpriteSet::GetFrame(icon, 0) == nullptr) return false;
  icon->DrawFrameEx2(0, x, y, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  return true;
}

// A missing dialog or static reads as 0. Stages are counted from 1, so RenderTagRewardCell then
// marks no cell.
uint32_t GoodsStaticValue(uint32_t dialogId, uint32_t staticId) {
  const CGUIDialog* d = FindDialog(dialogId);
  const CGUIStatic* s = d != nullptr ? d->GetStatic(staticId) : nullptr;
  return s != nullptr ? s->value : 0;
}

}  // namespace

void RenderRefineCell(CGUISlot& slot) {
  const SlotPlace p = PlaceOf(slot);
  if (GoodsIconCentred(slot.ContentId, p.left + 20, p.top + 18)) SelectStaticFont(1);
}

void RenderGoldStoreCell(CGUISlot& slot) {
  // The offset picks both the goods and the key letter: cell 71903 gives 2, goods 8871727 and the
  // caption Ctrl+C. The range check below also keeps the index inside the five letters.
  const int32_t n = static_cast<int32_t>(slot.id) - 71901;
  if (n < 0 || n > 4) return;
  const SlotPlace p = PlaceOf(slot);
  // The goods are fixed, whatever the content words hold.
  if (!GoodsIconCentred(8871725 + n, p.left + 20, p.top + 18)) return;
  // The cooldown is shared state of the scene event port, not of the slot, so the gold store cells
  // show the same time left.
  SceneEventStatePort& events = GetSceneEventStatePort();
  if (const float left = events.CooldownLeft(); left > 0.0f)
    DrawCooldownOverlay(static_cast<float>(p.left + 20), static_cast<float>(p.top + 18), left,
                        events.CooldownLength());
  if (CTextRenderer* r = GetGuiServices().textRenderer) {
    const std::u16string caption = u"Ctrl+" + std::u16string(1, u"ZXCVB"[n]);
    r->DrawText(p.left + 20, p.top + 26, caption, 0x1001, 0.92f, kGoodsWhite, 255, 0xFF000000);
  }
  SelectStaticFont(1);
}

void RenderDonationCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  const SlotPlace p = PlaceOf(slot);
  // The last cell's frame and overlay sit one pixel higher than the others'.
  const int32_t dy = slot.id == 72001 ? -1 : 0;
  // The order matters: the frame lies under the icon, and the blinking white overlay is stretched
  // over both. A sprite that is not loaded is left out without stopping the rest.
  if (jSprite* frame = GetInventorySprites().donationFrame.get())
    frame->DrawFrameEx(0, p.left - 2, p.top - 3 + dy, 0, 1.0f, 0.0f, kGoodsWhite, 0.0f, 0.0f);
  if (GoodsIconCentred(slot.ContentId, p.left + 20, p.top + 18)) SelectStaticFont(1);
  if (jSprite* white = GetInventorySprites().white.get())
    white->DrawFrameStretched(0, p.left + 2, p.top + 1 + dy, 34, 34, 0, BlinkColour(0xFF96FFu));
}

void RenderTagRewardCell(CGUISlot& slot) {
  // Cells are numbered from 1 here, so kEventTagCell1 is stage 1. The arrow static holds the
  // number of the current stage, and only the cell that matches it gets a mark.
  const int32_t stage = static_cast<int32_t>(slot.id) - kEventTagCell1 + 1;
  const SlotPlace p = PlaceOf(slot);
  if (static_cast<int32_t>(GoodsStaticValue(kEventIntegrationDialogId, kEventTagArrow)) == stage) {
    // The stage's tag-event handler keeps the progress over its maximum (message 867).
    const bool reached = g_pMyStage != nullptr && g_pMyStage->HudData().PointGaugeRatio >= 1.0f;
    const InventorySprites& sprites = GetInventorySprites();
    // The two marks are drawn at different offsets below, so the sprite and its position must be
    // chosen by the same condition.
    jSprite* mark = reached ? sprites.tagActive.get() : sprites.tagEnable.get();
    if (mark != nullptr) {
      if (reached)
        mark->DrawFrameEx(0, p.left - 35, p.top - 38, 0, 1.0f, 0.0f, kGoodsWhite, 0.0f, 0.0f);
      else
        mark->DrawFrameEx(0, p.left - 25, p.top - 30, 0, 1.0f, 0.0f, kGoodsWhite, 0.0f, 0.0f);
    }
  }
  // The reward follows from the cell id alone: 73939 + 8816686 gives item 8890625, and the next
  // two cells give the next two items.
  const int32_t reward = static_cast<int32_t>(slot.id) + 8816686;
  jSprite* icon = GetItemIconSprite(reward);
  if (icon != nullptr && SpriteSet::GetFrame(icon, 0) != nullptr) icon->DrawFrame(0, p.left, p.top);
}

void RenderUpgradeItemCell(CGUISlot& slot) {
  const SlotPlace p = PlaceOf(slot);
  if (GoodsIconCentred(slot.ContentId, p.left + 20, p.top + 18)) SelectStaticFont(1);
  // The process effect shows over the cell also while it is empty.
  ItemProcessEffects& effects = GetItemProcessEffects();
  effects.DrawProcessEffect(0, p.left - 10, p.top + 8);
  effects.DrawEffectObject(1);
}

void RenderUpgradeMaterialCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  // The low byte of SourceList is used as a grey level for the icon and the number.
  // ShowGrowthMaterials stores 255 for enough material and 90 for too little; 90 is 0x5A and gives
  // the colour 0xFF5A5A5A.
  const uint32_t b = static_cast<uint32_t>(slot.SourceList) & 0xFFu;
  const uint32_t colour = 0xFF000000u | (b << 16) | (b << 8) | b;
  const SlotPlace p = PlaceOf(slot);
  if (!GoodsIconCentred(slot.ContentId, p.left + 22, p.top + 19, colour)) return;
  SelectStaticFont(1);
  // An amount of 0 or less leaves the icon without a number.
  if (slot.Amount <= 0) return;
  if (CTextRenderer* r = GetGuiServices().textRenderer)
    r->DrawText(p.left + 5, p.top + 2, FormatW(u"%d", slot.Amount), 0x10001, 0.6f, colour, 255,
                0xFF000000);
}

void RenderRecommendCell(CGUISlot& slot) {
  if (slot.ContentId <= 0) return;
  jSprite* icon = GetItemIconSprite(slot.ContentId);
  if (icon == nullptr || SpriteSet::GetFrame(icon, 0) == nullptr) return;
  const SlotPlace p = PlaceOf(slot);
  icon->DrawFrameCentered(0, p.left + 13, p.top + 7);
  jSprite* mini = GetInventorySprites().miniIcons.get();
  if (mini == nullptr) return;
  // Here SourceList and SourceIndex are a bag position. The marks come from the record found
  // there, while the icon comes from ContentId, so the two must be kept in step by whoever fills
  // the slot.
  const ItemData r = BagRecord(slot.SourceList, slot.SourceIndex);
  const int32_t use = GetItemDatabase().CheckItemUse(r.itemId);
  const int32_t corner = FeatureCellCornerFrame(r.Restriction, use);
  // Corner frame 0 stands for no mark; the mark for a locked record is drawn independently, so
  // both can show at once.
  if (corner != 0)
    mini->DrawFrameEx(corner, p.left + 23, p.top + 23, 0, 1.0f, 0.0f, kGoodsWhite, 0.0f, 0.0f);
  if (r.Locked != 0)
    mini->DrawFrameEx(16, p.left + 5, p.top + 2, 0, 1.0f, 0.0f, kGoodsWhite, 0.0f, 0.0f);
}

}  // namespace vaelmoor
