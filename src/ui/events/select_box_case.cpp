/*
 * Lets the player pick one item from a selection box in two steps, a question and its yes. The
 * pick is held only in the list's pressedCell between them, so each step reads it again and checks
 * it through ChosenBoxRecord. The yes sends the pick and then resets the list, which has to come
 * last because the message is built from pressedCell.
 */
#include "ui/events/select_box_case.h"

#include <string>

#include "field/field_server.h"
#include "gamedata/item_box_contents.h"
#include "gamedata/item_database.h"
#include "gamedata/shared_lookups.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/inventory_actions.h"
#include "ui/inventory/inventory_state.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kSelectBoxDialog = kSelectBoxDialogId;
constexpr uint32_t kSelectBoxList = kSelectBoxGrid;
constexpr int32_t kSelectBoxQuestion = 50531;

CGUIInvenListBox* SelectBoxList() {
  CGUIDialog* box = FindDialog(kSelectBoxDialog);
  if (box == nullptr) return nullptr;
  // The cast relies on the kind passed to GetControl, so the two must be changed together.
  return static_cast<CGUIInvenListBox*>(box->GetControl(kSelectBoxList, kGuiInvenListBox));
}

// S is the item database section to search. An unknown id gives an empty name, so the question is
// still shown.
template <int S>
std::u16string SelectBoxSectionName(int32_t id) {
  const auto* record = GetItemDatabase().FindSection<S>(id);
  return record != nullptr ? std::u16string(record->name) : std::u16string();
}

// The chosen item's name by its id band; a gem names its effect after it.
std::u16string SelectBoxItemName(int32_t id) {
  // The bands include both ends and do not overlap, so their order is free. 8909999 is looked up
  // in section 6, 8910000 in section 13, and an id outside the bands in section 0.
  if (id >= 1200000 && id <= 1299999)
    return FormatW(u"%s(%s)", SelectBoxSectionName<20>(id),
                   FormatItemText(static_cast<uint32_t>(id), true));
  if (id >= 7410000 && id <= 7419999) return SelectBoxSectionName<16>(id);
  if (id >= 9510000 && id <= 9609999) return SelectBoxSectionName<2>(id);
  if (id >= 8910000 && id <= 8999999) return SelectBoxSectionName<13>(id);
  if (id >= 8800000 && id <= 8909999) return SelectBoxSectionName<6>(id);
  return SelectBoxSectionName<0>(id);
}

// The chosen cell's record, or null when the choice lies outside the box's records or on an
// empty one: nothing is asked about or sent for it.
const ItemData* ChosenBoxRecord(int32_t cell) {
  // The -1 that stands for no choice is caught here, before the cell is used as an index.
  if (cell < 0 || cell >= kItemBoxContentsSlots) return nullptr;
  const ItemData& record = PocketItemRecords50526()[static_cast<size_t>(cell)];
  return record.itemId > 0 ? &record : nullptr;
}

}  // namespace

void OnSelectedItemConfirmButton() {
  CGUIDialog* box = FindDialog(kSelectBoxDialog);
  if (box == nullptr || box->visible == 0) return;
  CGUIInvenListBox* list = SelectBoxList();
  if (list == nullptr) return;
  const ItemData* chosen = ChosenBoxRecord(list->pressedCell);
  if (chosen == nullptr) return ShowTextBox(1110073);
  ShowReadyTextBox(FormatW(StringText(210000), SelectBoxItemName(chosen->itemId)),
                   kSelectBoxQuestion);
  list->scrollBar.UpdateRects();
}

void OnSelectBoxOk() {
  CGUIInvenListBox* list = SelectBoxList();
  if (list == nullptr) return;
  if (const ItemData* chosen = ChosenBoxRecord(list->pressedCell)) {
    auto m = NewUnnumberedFieldMessage<FieldMsg751>();
    m.SetRequestValue(static_cast<uint32_t>(GetStaticContentState().SelectBoxCell));
    // ChosenBoxRecord has ruled out a negative cell, so the cast keeps its value.
    m.SetSelectedIndex(static_cast<uint32_t>(list->pressedCell));
    m.SetItemId(static_cast<uint32_t>(chosen->itemId));
    GetFieldServer().SendPacket(m.data(), FieldMsg751::kSize);
  }
  // This runs even when nothing was sent. A second yes then finds -1 and sends nothing, so one
  // pick cannot go out twice.
  list->pressedCell = -1;
  // The position is set first, so that the calls below work from the new value.
  list->scrollBar.position = 0;
  list->scrollBar.Cap();
  list->scrollBar.UpdateThumbRect();
  list->scrollBar.UpdateRects();
}

bool SelectBoxCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == kSelectBoxSendButton) {
    OnSelectedItemConfirmButton();
    return true;
  }
  // With two ids in kIds, anything but the send button is the yes. A third id added there would
  // send the pick too unless it gets its own branch.
  OnSelectBoxOk();
  HideOwnerDialog(event.control);
  return true;
}

}  // namespace vaelmoor
