// The buff bar's and the skill-buff bar's cells.
#include "ui/inventory/buff_icon_bars.h"

#include "core/app_globals.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_minor_controls.h"
#include "resources/sprite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "state/my_info_state.h"
#include "state/skill_data.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_sprites.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/slot_drawing.h"

namespace vaelmoor {

namespace {

constexpr int32_t kFirstPassiveIcon = 18611;
constexpr int32_t kLastPassiveIcon = 18616;
constexpr int32_t kFirstBuffCell = 18622;
constexpr int32_t kLastBuffCell = 18648;
constexpr int32_t kFirstSkillBuffCell = 32101;
constexpr int32_t kLastSkillBuffCell = 32110;

// The stage keeps the times by bar position + 1.
int32_t BuffCellTime(int32_t cellId) {
  if (g_pMyStage == nullptr || cellId < kFirstBuffCell || cellId > kLastBuffCell) return 0;
  return g_pMyStage->BuffBarsData().BuffTimes[static_cast<size_t>(cellId - kFirstBuffCell + 1)];
}

int32_t SkillBuffTime(int32_t cellId) {
  if (g_pMyStage == nullptr || cellId < kFirstSkillBuffCell || cellId > kLastSkillBuffCell)
    return 0;
  return g_pMyStage->BuffBarsData()
      .SkillBuffTimes[static_cast<size_t>(cellId - kFirstSkillBuffCell + 1)];
}

constexpr float kBuffIconScale = 0.8f;
constexpr uint32_t kBuffWhite = 0xFFFFFFFFu;

jSprite* BuffFrameSprite() {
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

bool HasSkillFrame(int32_t skillId) {
  return GetBuiltinIdTable().GetLinkedEntry(skillId) != nullptr;
}

}  // namespace

int32_t PassiveIconAlpha(int32_t cellId) {
  if (g_pMyStage == nullptr || cellId < kFirstPassiveIcon || cellId > kLastPassiveIcon) return 0;
  return g_pMyStage->BuffBarsData()
      .OwnToggleBarAlpha[static_cast<size_t>(cellId - kFirstPassiveIcon)];
}

void RenderPassiveSkillIcon(CGUISlot& slot) {
  const int32_t id = static_cast<int32_t>(slot.id);
  if (slot.ContentId <= 0 || id < kFirstPassiveIcon || id > kLastPassiveIcon) return;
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
  if (jSprite* frame = BuffFrameSprite())
    frame->DrawFrameEx(0, place.left - 3, place.top - 3, 1, kBuffIconScale, 0.0f, kBuffWhite, 0.0f,
                       0.0f);
  const auto alpha = static_cast<uint32_t>(PassiveIconAlpha(id));
  DrawSkillFrame(slot.ContentId, place.left, place.top, (alpha << 24) | 0xFFFFFFu);
}

int32_t BuffBlinkAlpha(int32_t remaining) {
  if (remaining >= 200) return 255;
  const int32_t v = remaining < 0 ? 0 : remaining;
  return 55 + 200 * ((v / 20) % 2);
}

uint32_t BuffBlinkColour(int32_t remaining) {
  return (static_cast<uint32_t>(BuffBlinkAlpha(remaining)) << 24) | 0xFFFFFFu;
}

bool SkillBuffCellShown(int32_t remaining) {
  return remaining < 200;
}

BuffHoverRect BuffCellHoverRect(int32_t cellId, int32_t barX, int32_t barY) {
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

BuffBarHover& GetBuffBarHover() {
  return Inventory().buffBarHover;
}

void RenderBuffBarCell(CGUISlot& slot) {
  const int32_t id = static_cast<int32_t>(slot.id);
  if (slot.ContentId <= 0 || id < kFirstBuffCell || id > kLastBuffCell) return;
  const SlotPlace place = PlaceOf(slot);
  const int32_t remaining = BuffCellTime(id);
  Inventory().ActiveBuffItemId = slot.ContentId;
  const uint32_t colour = BuffBlinkColour(remaining);
  if (HasSkillFrame(slot.ContentId)) {
    if (jSprite* frame = BuffFrameSprite())
      frame->DrawFrameEx2(0, place.left + 14, place.top - 18, 1, kBuffIconScale, 0.0f, colour, 0.0f,
                          0.0f);
    DrawSkillFrame(slot.ContentId, place.left + 1, place.top - 32, colour);
  }
  if (slot.dialog == nullptr) return;
  const BuffHoverRect rect = BuffCellHoverRect(id, slot.dialog->x, slot.dialog->y);
  if (rect.Contains(MouseX.load(), MouseY.load())) {
    BuffBarHover& hover = GetBuffBarHover();
    hover.buffId = slot.ContentId;
    hover.rect = rect;
    hover.cellId = id;
  }
}

void RenderSkillBuffCell(CGUISlot& slot) {
  const int32_t id = static_cast<int32_t>(slot.id);
  if (slot.ContentId <= 0 || id < kFirstSkillBuffCell || id > kLastSkillBuffCell) return;
  const int32_t remaining = SkillBuffTime(id);
  if (!SkillBuffCellShown(remaining) || slot.dialog == nullptr) return;
  const SlotPlace place = PlaceOf(slot);
  const int32_t x = slot.dialog->x - slot.x;
  const uint32_t colour = BuffBlinkColour(remaining);
  if (jSprite* frame = BuffFrameSprite())
    frame->DrawFrameEx(0, x - 3, place.top - 3, 1, kBuffIconScale, 0.0f, colour, 0.0f, 0.0f);
  DrawSkillFrame(slot.ContentId, x, place.top, colour);
}

}  // namespace vaelmoor
