/*
 * Draws the emoticon shortcut cells and moves emoticons between them and the mouse. Drawing and
 * clicking both find their entry of the shared hotKeyEmoticon table through the cell's id, so what
 * a click writes is what the next draw reads. HeldEmoticonId carries the emoticon from one click
 * to the next; in the table and in the hand, 0 or less means none.
 */
#include "ui/inventory/emoticon_cells.h"

#include <cmath>
#include <string>

#include "gamedata/word_filter.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_services.h"
#include "gui/item_drag_state.h"
#include "gui/shop_state.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/emoticon_cheat_table.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/inventory/slot_drawing.h"

namespace vaelmoor {
namespace {

// Returns a pointer into the shared table, not a copy, so the click handler can write through it.
// The first cell maps to index 0; an id before it or past the table gives null.
int32_t* EmoticonOfCell(const CGUISlot& slot) {
  const int32_t n = static_cast<int32_t>(slot.id) - static_cast<int32_t>(kEmoticonFirstCell);
  auto& ids = GetEmoticonCheatTable().hotKeyEmoticon;
  if (n < 0 || n >= static_cast<int32_t>(ids.size())) return nullptr;
  return &ids[static_cast<size_t>(n)];
}

// The shortcut text of emoticon e: its chat shortcut, else its name in the emoticon list.
std::u16string ShortcutOf(int32_t e) {
  const EmoticonCheat cheat = GetEmoticonCheatTable().FindById(e);
  if (!cheat.Text().empty() && cheat.id > 0) return std::u16string(cheat.Text());
  CGUIDialog* list_dialog = FindDialog(kEmoticonListDialogId);
  auto* list = list_dialog != nullptr ? static_cast<CGUIListBoxMCol*>(list_dialog->GetControl(
                                            kEmoticonListRows, kGuiListBoxMCol))
                                      : nullptr;
  if (list == nullptr) return {};
  for (int32_t i = 0; i < list->EmoticonRows.GetSize(); ++i) {
    const MColEmoticonRow* row = list->GetNamedItem(i);
    // A row carries two emoticons, each with its own name, so both are compared before moving on.
    if (row == nullptr) continue;
    if (row->emoticonA == e) return row->nameA;
    if (row->emoticonB == e) return row->nameB;
  }
  return {};
}

}  // namespace

int32_t EmoticonCellFrame(int32_t frames) {
  // 7 frames give trunc(4.5) = 4 and so index 3; 8 frames give index 4. The lower bound of 1 keeps
  // the index from going below 0.
  const auto middle = static_cast<int32_t>(std::trunc(frames * 0.5 + 1.0));
  return (middle > 1 ? middle : 1) - 1;
}

void RenderEmoticonCell(CGUISlot& slot) {
  const int32_t* e = EmoticonOfCell(slot);
  if (e == nullptr || *e <= 0) return;
  jSprite* sprite = LoadEmoticonSprite(*e);
  if (sprite == nullptr) return;
  const SlotPlace p = PlaceOf(slot);
  sprite->DrawFrameCentered(EmoticonCellFrame(sprite->frameCount), p.cx, p.cy);
  CTextRenderer* r = GetGuiServices().textRenderer;
  // Without a text renderer the cell still shows its picture, which is already drawn.
  if (r == nullptr) return;
  if (const WordFilterEntry* name = GetWordFilter().FindById(*e))
    r->DrawText(p.left + 40, p.top + 1, name->text, 0, 0.66f, 0xFFFFFF9B, 255, 0xFF000000);
  const std::u16string shortcut = ShortcutOf(*e);
  if (!shortcut.empty())
    r->DrawText(p.left + 40, p.top + 19, shortcut, 0, 0.66f, 0xFFFFFFFF, 255, 0xFF000000);
}

void EmoticonCellLeftClick(CGUISlot& slot) {
  int32_t* e = EmoticonOfCell(slot);
  if (e == nullptr) return;
  // The hand is tested first: a held emoticon overwrites the cell and leaves the hand empty, and
  // only an empty hand picks one up.
  if (HeldEmoticonId > 0) {
    // The emoticon the cell showed is let go, not picked up.
    *e = HeldEmoticonId;
    HeldEmoticonId = -1;
  } else if (*e > 0) {
    HeldEmoticonId = *e;
    *e = 0;
  }
}

void DropHeldCellLeftClick(CGUISlot&) {
  HeldItemRef.Clear();
}

}  // namespace vaelmoor
