/*
 * Puts a held pet item on the summoned pet or picks up the one in its cell, and hands the clicks
 * of the skill icons and the card cell on to the stage and the card album. The pet cell works
 * through the shared HeldItemRef: an accepted item is sent to the field and then let go, and a
 * click with nothing held fills the reference from pocket 5.
 */
#include "ui/inventory/pet_and_skill_icon_cells.h"

#include "field/field_msg_builders.h"
#include "gamedata/event_map_rules.h"
#include "gui/card_album_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/item_work_ids.h"
#include "gui/pet_equip_check.h"
#include "gui/pet_toy_window_ids.h"
#include "skills/event_games_port.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_riding_data.h"
#include "tables/map_location_port.h"
#include "ui/inventory/inventory_actions.h"

namespace vaelmoor {
namespace {

constexpr uint8_t kPetItemUseCode = 88;

}  // namespace

void PetItemCellLeftClick(CGUISlot& slot) {
  const ItemDragRef held = HeldItemRef;
  // Another held item skips this block and ends at the test further down without effect.
  if (held.itemId > 0 && held.container == 5 && held.itemId >= 9220011 && held.itemId <= 9229999) {
    if (BagRecord(5, held.cell).Locked != 0) {
      Notice(1073012, 255, 100, 100, 1000);
      HeldItemRef = ItemDragRef{0, 0, 0};
      return;
    }
    // The item stays held when the pet cannot wear it or is being ridden; a locked one was let go
    // above.
    if (!CanEquipOnSummonedPet(held.itemId)) return;
    if (g_pMyStage != nullptr && IsRidingPet(*g_pMyStage)) {
      Notice(1113078, 255, 255, 255, 1000);
      return;
    }
    // The third byte of the move layout carries the use code here.
    const FieldMsg108 msg = BuildFieldMsg108(5, held.cell, kPetItemUseCode, 0, 0);
    SendToField(msg.data(), FieldMsg108::kSize);
    // The pet window stays open through the pet's release that the item's answer brings.
    if (CGUIDialog* window = FindDialog(kPetDialogId)) window->gameValues[0] = 1;
    HeldItemRef = ItemDragRef{0, 0, 0};
    return;
  }
  if (held.itemId > 0 || slot.ContentId <= 0) return;
  // The id comes from the bag record the cell points to, and the list and index are cut to the
  // byte width the held reference takes.
  HeldItemRef.Set(BagRecord(5, slot.SourceIndex).itemId,
                  static_cast<uint8_t>(slot.SourceList & 0xFF),
                  static_cast<uint8_t>(slot.SourceIndex & 0xFF));
}

void SkillIconCellRightClick(CGUISlot& slot) {
  if (g_pMyStage != nullptr) ToggleSkillFromBar(*g_pMyStage, static_cast<int32_t>(slot.id));
}

void CardAlbumCellButton(CGUISlot& slot, uint32_t message, uint64_t wParam, int64_t lParam) {
  const int32_t theme = CurrentTheme(), stage = CurrentStage();
  // While one of these holds, the album gets no mouse message at all, whichever button it was.
  if (IsWhisperOfMonsterBattleMap(theme, stage) ||
      GetEventGamesPort().IsWhisperOfMonsterMap(theme, stage) || Visible(kEquipRefineDialogId))
    return;
  GetCardAlbumPort().CardAlbumMouse(slot.id, message, wParam, lParam);
}

}  // namespace vaelmoor
