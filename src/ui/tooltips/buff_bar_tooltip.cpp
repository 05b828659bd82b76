/*
 * Draws the tooltip of the buff icon under the pointer, working from the id and rectangle in
 * HoveredBuff. It gives up when the buff bar is hidden or another window lies under the pointer,
 * and forgets the icon once the pointer has left its rectangle. Otherwise the id is looked up as
 * an item effect, whose record supplies name, description and remaining minutes, and then as a
 * skill.
 */
#include <array>
#include <initializer_list>
#include <string>

#include "core/code_page_fonts.h"
#include "core/id_bands.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/skill_tables.h"
#include "gui/captions_window_ids.h"
#include "gui/character_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/inventory_window_ids.h"
#include "gui/messenger_window_ids.h"
#include "platform/code_page.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/tooltips/item_tooltip_blocks.h"
#include "ui/tooltips/item_tooltip_box.h"
#include "ui/tooltips/item_tooltip_closing.h"
#include "ui/tooltips/item_tooltip_source.h"
#include "ui/ui_state.h"

namespace vaelmoor {

namespace {

constexpr int kBuffDescriptionField = 19;  // sections 6 and 14

// The left and top edges count as inside, the right and bottom ones do not: a dialog at x 100 with
// width 50 covers 100 to 149. With shownOnly false, the visible flag is not considered.
bool MouseInDialog(uint32_t id, bool shownOnly, int32_t mx, int32_t my) {
  const CGUIDialog* dialog = FindDialog(id);
  if (dialog == nullptr || (shownOnly && dialog->visible == 0)) return false;
  return mx >= dialog->x && mx < dialog->x + dialog->width && my >= dialog->y &&
         my < dialog->y + dialog->height;
}

// The effect items whose own timer shows no minutes.
bool HidesMinutes(int32_t id) {
  for (int32_t one : {8871713, 8871714, 8871717, 8871718, 8871723, 8871724, 8871735, 8871736,
                      8871737, 8871738, 8871739})
    if (id == one) return true;
  return false;
}

// Ticks run at 40 a second. The division drops the remainder and one is added, so the last minute
// reads 1: 2399 ticks show 1, and 2400 show 2.
void MinutesRow(ItemTooltipCall& call, int32_t ticks) {
  call.Value(TooltipFormat(StringText(1090088), ticks / 40 / 60 + 1), 0xFFFF6464);
}

}  // namespace

void CItemTooltip::DrawBuffIconTooltip() {
  if (!IsDialogVisible(kBuffBarDialogId)) return;
  const int32_t mx = TooltipMouseX();
  const int32_t my = TooltipMouseY();
  // Over one of these windows the function returns with HoveredBuff untouched; only leaving the
  // icon's rectangle, further down, resets it.
  for (uint32_t id :
       std::initializer_list<uint32_t>{kInventoryDialogId, kSkillDialogId, kCharacterDialogId,
                                       kMessengerDialogId, kCaptionsDialogId})
    if (MouseInDialog(id, true, mx, my)) return;
  if (MouseInDialog(kQuestJournalDialogId, false, mx, my)) return;
  const std::array<int32_t, 4>& rect = HoveredBuff.rect;
  if (mx < rect[0] || mx >= rect[2] || my < rect[1] || my >= rect[3]) {
    HoveredBuff.id = 0;
    HoveredBuffCell = 0;
    return;
  }
  const int32_t id = static_cast<int32_t>(HoveredBuff.id);
  const ItemDatabase& items = GetItemDatabase();
  // Decides which item section is searched: 14 for this band of ids, 6 for the rest. When no
  // record is found, bytes stays null and the item box is skipped.
  const bool petEffect = InBand(id, 7810511, 7810525);
  const char16_t* name = nullptr;
  const uint8_t* bytes = nullptr;
  int section = 6;
  int32_t recordId = 0;
  if (petEffect) {
    if (const ItemRecord<14>* r = items.FindSection<14>(id)) {
      name = r->name;
      bytes = r->bytes;
      section = 14;
    }
  } else if (const ItemRecord<6>* r = items.FindSection6(id)) {
    name = r->name;
    bytes = r->bytes;
  }
  if (bytes != nullptr) {
    // Section 6 effects use this id from the record, not the hovered one, for the special texts,
    // the timer and the id line. Section 14 asks for its timer by the hovered id.
    recordId = static_cast<int32_t>(ReadItemField(section, bytes, 1));
    ItemTooltipCall call;
    call.SelectFont(5);
    call.Paragraph(TooltipFormat(u"%s", name), 0x11000, 0.8f, 0xFF54B1FF);
    call.SelectFont(6);
    const std::u16string description = ItemRecordText(section, bytes, kBuffDescriptionField);
    if (section == 14) {
      call.Value(TooltipFormat(u"%s", description), kTipGreen);
      MinutesRow(call, GetItemEffectTimer(id));
    } else if (InBand(recordId, 8800000, 8909999)) {
      // The effect text is held in the client's code page and must be widened before formatting.
      // Two records insert it into texts of their own and add a second line; the others show the
      // record's description.
      const std::u16string effect = MultiByteToWide(ClientCodePage, GetUiState().BuffEffectText);
      if (recordId == 8871611) {
        call.Value(TooltipFormat(StringText(1074038), effect), kTipGreen);
        call.Value(TooltipFormat(StringText(1074156)), kTipGreen);
      } else if (recordId == 8871621) {
        call.Value(TooltipFormat(StringText(1015492), effect), kTipGreen);
        call.Value(TooltipFormat(StringText(1015493)), kTipGreen);
      } else {
        call.Value(TooltipFormat(u"%s", description), kTipGreen);
      }
      const int32_t ticks = GetItemEffectTimer(recordId);
      // Integer division rounds toward zero, so a timer from -2399 up still passes as 0 minutes;
      // from -2400 down the row is left out.
      if (ticks / 40 / 60 >= 0 && !HidesMinutes(recordId)) MinutesRow(call, ticks);
      if (IsGmIdDisplayOn()) call.Value(TooltipFormat(u"Skill ID : %d", recordId), 0xFFFF69B4);
    }
    call.SelectFont(0);
    // The lines are moved out of the call, so nothing may be added to it after this.
    FlushTooltipBox(*this, std::move(call.texts), mx, my, false, false, true);
  }
  // Stands outside the item branch: an id without an item record can still get a skill tooltip,
  // and an id found in both tables gets both.
  if (GetSkillTable().Find(id) != nullptr) DrawSkillTooltip(id);
}

}  // namespace vaelmoor
