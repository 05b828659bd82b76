/*
 * Draws a slot cell through the case of its id and supplies the icons, counts and marks that
 * render functions can build on. RenderSlot is the way in: it empties the buff pair, loads the
 * sprites and then hands the cell to its case. The helpers keep no state here; they read the item
 * database, the stage state and the shared sprites, and draw nothing when a sprite or frame is
 * absent.
 */
#include "ui/inventory/slot_drawing.h"

#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/keyed_tables.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/slot_cases.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kOutlined = 0x10001;

bool In(int32_t v, int32_t lo, int32_t hi) {
  return v >= lo && v <= hi;
}

void DrawMini(int32_t frame, int32_t x, int32_t y) {
  if (jSprite* mini = GetInventorySprites().miniIcons.get()) mini->DrawFrame(frame, x, y);
}

}  // namespace

void RenderSlot(CGUISlot& slot) {
  InventoryState& inv = Inventory();
  // Cleared before the dialog test, so a cell without an owner dialog also leaves no buff behind
  // from an earlier draw.
  inv.ActiveBuffItemId = 0;
  inv.ActiveBuffValue = 0;
  if (slot.dialog == nullptr) return;
  LoadInventorySprites();
  if (const SlotCase* c = FindSlotCase(static_cast<int32_t>(slot.id)); c && c->render)
    c->render(slot);
}

SlotPlace PlaceOf(const CGUISlot& slot) {
  SlotPlace p;
  const int32_t dx = slot.dialog != nullptr ? slot.dialog->x : 0;
  const int32_t dy = slot.dialog != nullptr ? slot.dialog->y : 0;
  p.left = dx + slot.x;
  p.top = dy + slot.y;
  // Integer halves: a cell 33 wide with its left at 100 gets cx 116.
  p.cx = p.left + slot.width / 2;
  p.cy = p.top + slot.height / 2;
  return p;
}

bool DrawSlotItemIcon(int32_t itemId, int32_t x, int32_t y, int32_t frame) {
  if (itemId <= 0) return false;
  jSprite* icon = GetItemIconSprite(itemId);
  // The frame is looked up before drawing, so false tells the caller that nothing was drawn.
  if (icon == nullptr || SpriteSet::GetFrame(icon, frame) == nullptr) return false;
  icon->DrawFrameEx2(frame, x, y, 0, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
  return true;
}

bool DrawSlotSkillIcon(int32_t skillId, int32_t x, int32_t y, uint32_t colour) {
  const jSpriteFrame* frame = GetBuiltinIdTable().GetLinkedEntry(skillId);
  if (frame == nullptr) return false;
  const_cast<jSpriteFrame*>(frame)->DrawEx(x, y, 0, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  return true;
}

void DrawSlotCount(int32_t count, int32_t x, int32_t y, float scale) {
  CTextRenderer* renderer = GetGuiServices().textRenderer;
  if (renderer == nullptr) return;
  renderer->DrawText(x, y, FormatW(u"%d", count), kOutlined, scale, kWhite, 255, 0xFF000000);
}

bool IsStackableItem(int32_t id) {
  return In(id, 1100000, 1199999) || In(id, 1200000, 1299999) || In(id, 7810000, 7909999) ||
         In(id, 8800000, 8909999) || In(id, 8910000, 8999999) || In(id, 9210000, 9299999);
}

void DrawSlotLockMark(const SlotPlace& place, const ItemData& record) {
  if (record.Locked == 0) return;
  if (jSpriteFrame* lock = SpriteSet::GetFrame(GetInventorySprites().miniIcons.get(), 16))
    lock->DrawEx2(place.cx, place.cy, 0, 1.0f, 0.0f, kWhite, 0.0f, 0.0f);
}

int32_t FeatureCellCornerFrame(int32_t restriction, int32_t use) {
  if (restriction == 1) return 26;
  if (restriction == 2) return 29;
  if (use == 2) return 28;
  if (use == 1) return 14;
  return 0;
}

// The first match wins, and the order is not that of FeatureCellCornerFrame: a record with
// Restriction 2 and use 2 gets frame 28 here but 29 there. In the long form Restriction 2 also
// gives way to the class and kind marks.
void DrawSlotCornerMark(const SlotPlace& place, const ItemData& record, bool shortForm) {
  const ItemDatabase& items = GetItemDatabase();
  const int32_t id = record.itemId;
  const int32_t use = items.CheckItemUse(id);
  int32_t frame = 0;
  if (record.Restriction == 1) {
    frame = 26;
  } else if (use == 2) {
    frame = 28;
  } else if (!shortForm && items.CheckItemUse2(id) && items.GetItemClassCode(id) == 3) {
    frame = 15;
  } else if (!shortForm && items.CheckItemUse2(id) && items.GetItemClassCode(id) == 5) {
    frame = 30;
  } else if (!shortForm && items.IsItemKind6(id)) {
    frame = 32;
  } else if (!shortForm && items.IsItemKind7(id)) {
    frame = 33;
  } else if (record.Restriction == 2) {
    frame = 29;
  } else if (use == 1) {
    frame = 14;
  }
  if (frame != 0) DrawMini(frame, place.left + 23, place.top + 23);
}

void DrawSlotGemMark(const SlotPlace& place, const ItemData& record) {
  // The first option word is the gem's item id; the range it falls in picks the socket frame, and
  // zero or less means no gem.
  const int32_t gem = record.OptionWords[0];
  if (gem <= 0) return;
  if (jSprite* socket = GetInventorySprites().socket.get())
    socket->DrawFrameCentered(ClassifyItemIdRange(static_cast<uint32_t>(gem)), place.left + 18,
                              place.top + 18);
}

int32_t ItemCooldownFrameOf(int32_t itemId) {
  const int32_t group = GetItemCooldownGroup(itemId);
  // The group indexes the stage arrays directly, so a group such as 0 or 11 has to leave before
  // they are read.
  if (group < 1 || group > 10) return -1;
  const StageState& stage = GetStageState();
  const auto g = static_cast<size_t>(group);
  // A group counts as running only with a positive start and its own number in its entry;
  // otherwise the stored frame is not used.
  if (stage.ItemCooldownStart[g] <= 0 || stage.ItemCooldownGroup[g] != group) return -1;
  return stage.ItemCooldownFrame[g];
}

}  // namespace vaelmoor
