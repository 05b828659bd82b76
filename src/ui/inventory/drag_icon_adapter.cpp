#include "ui/inventory/drag_icon_adapter.h"

#include "gamedata/item_id_rules.h"
#include "gui/gui_manager.h"
#include "gui/item_drag_state.h"
#include "gui/personal_shop_ids.h"
#include "gui/shop_state.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "state/my_info_state.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/inventory/slot_drawing.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kHeldSkillColour = 0xC8FFFFFFu;

// The id whose icon a held item shows: a pocket-5 cell with a registered pet shows that pet, and
// the pet slot of the equipment (slot 10) shows its substitute icon.
int32_t HeldItemIconId(const ItemDragRef& held) {
  if (held.container == 5) {
    const MyInfoState* state = OwnState();
    if (state != nullptr && held.cell < state->Pockets().pocket5Extra.size()) {
      const auto pet = static_cast<int32_t>(state->Pockets().pocket5Extra[held.cell][0]);
      if (pet > 0) return pet;
    }
  }
  if (held.container == 0 && held.cell == 10) {
    const int32_t substitute = GetStaticContentState().Slot10IconId;
    if (substitute > 0) return substitute;
  }
  return held.itemId;
}

}  // namespace

void DragIconAdapter::DrawDraggedIcon(int32_t mouse_x, int32_t mouse_y) {
  // The quantity box and dialog 15100 take the held item over while they are open.
  if (HeldItemRef.itemId > 0) {
    if (!IsDialogVisible(kCountBoxDialogId) && !IsDialogVisible(kPersonalShopPriceDialogId))
      DrawSlotItemIcon(HeldItemIconId(HeldItemRef), mouse_x, mouse_y);
    return;
  }
  if (HeldSlotContent.id > 0) {
    if (const jSpriteFrame* skill = GetBuiltinIdTable().GetLinkedEntry(HeldSlotContent.id)) {
      const_cast<jSpriteFrame*>(skill)->DrawEx2(mouse_x, mouse_y, 0, 1.0f, 0.0f, kHeldSkillColour,
                                                0.0f, 0.0f);
      return;
    }
    // A quick-slot entry that holds an item.
    DrawSlotItemIcon(HeldSlotContent.id, mouse_x, mouse_y);
    return;
  }
  if (Inventory().ShopListDragRef.itemId > 0) {
    DrawSlotItemIcon(Inventory().ShopListDragRef.itemId, mouse_x, mouse_y);
    return;
  }
  if (HeldEmoticonId > 0) {
    jSprite* emoticon = LoadEmoticonSprite(HeldEmoticonId);
    if (emoticon != nullptr && emoticon->frameCount > 0)
      emoticon->DrawFrameCentered(emoticon->frameCount / 2, mouse_x, mouse_y);
  }
}

}  // namespace vaelmoor
