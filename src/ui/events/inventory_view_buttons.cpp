/*
 * Handles presses on the inventory window's view, extra slot, trash and side strip buttons and on
 * the character window's stat-reset buttons. The two view handlers switch groups of controls in
 * the same inventory dialog and share a last step that focuses and redraws it. The side strip
 * works in two steps: an entry stores its choice in UiState, and the confirmation sends that
 * stored value, so the entry has to come first. The remaining handlers test local state before
 * they ask, refuse, send a request or begin a discard.
 */
#include "ui/events/inventory_view_buttons.h"

#include <string>

#include "field/field_server.h"
#include "field/field_state.h"
#include "gamedata/gui_item_rules.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_records.h"
#include "gui/button_drawing.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/system_message.h"
#include "net/wire_bytes.h"
#include "platform/format.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// Both view handlers walk this list, so a cell added here is shown by the basic view and hidden by
// the expanded one.
constexpr uint32_t kBasicViewStatics[] = {
    kInventorySlot6Cell,  kInventorySlot3Cell,  kInventorySlot9Cell,  kInventorySlot2Cell,
    kInventorySlot0Cell,  kInventorySlot1Cell,  kInventorySlot4Cell,  kInventorySlot5Cell,
    kInventorySlot10Cell, kInventorySlot11Cell, kInventorySlot12Cell, kInventorySlot14Cell,
    kInventorySlot13Cell, kInventorySlot15Cell, kInventorySlot16Cell, kInventorySlot21Cell,
    kInventorySlot19Cell, kInventorySlot22Cell, kInventorySlot20Cell};
constexpr uint32_t kFirstExpandedStatic = kInventoryFirstExtendedCell;
constexpr uint32_t kLastExpandedStatic = kInventoryLastExtendedCell;

void ShowInventoryControl(uint32_t id, bool show) {
  if (CGUIControl* c = GetInventoryDialogs().InventoryDialog.GetControlById(id))
    c->visible = show ? 1 : 0;
}

// The range includes both ends, so every id from the first to the last must belong to the expanded
// view; another control numbered between them would be switched too.
void ShowExpandedView(bool show) {
  for (uint32_t id = kFirstExpandedStatic; id <= kLastExpandedStatic; ++id)
    ShowInventoryControl(id, show);
}

void ShowExtraSlot(bool show) {
  for (uint32_t id : {kInventoryPocket15Cell, kInventoryRarodaButton, kInventoryRarodaGauge})
    ShowInventoryControl(id, show);
}

void FinishViewChange() {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  inventory.focus = 1;
  inventory.UpdateRect();
  inventory.Refresh();
}

// The class and subclass of a pocket-3 item's section-6 record; false without one.
bool StatResetKinds(int32_t slot, int32_t& kind, int32_t& subKind) {
  // The outputs are written only when a record is found, so a caller must test the result before
  // it reads them.
  if (g_pMyInfoState == nullptr) return false;
  ItemData record{};
  g_pMyInfoState->GetItemRecord(record, 3, slot);
  const ItemRecord<6>* item = GetItemDatabase().FindSection6(record.itemId);
  if (item == nullptr) return false;
  kind = static_cast<int32_t>(ReadItemField(6, item->bytes, 4, true));
  subKind = static_cast<int32_t>(ReadItemField(6, item->bytes, 5, true));
  return true;
}

}  // namespace

void OnInventoryBasicViewButton() {
  CGUIDialog::ClearFocus();
  for (uint32_t id : kBasicViewStatics) ShowInventoryControl(id, true);
  ShowExpandedView(false);
  ShowExtraSlot(false);
  FinishViewChange();
}

void OnInventoryExpandedViewButton() {
  CGUIDialog::ClearFocus();
  for (uint32_t id : kBasicViewStatics) ShowInventoryControl(id, false);
  ShowInventoryControl(kInventoryPremiumPanel, false);
  ShowExpandedView(true);
  const UiState& ui = GetUiState();
  // This call must come before the button's own line, which overwrites the visibility set here for
  // the same button. With state 0 and level word 3, the cell and the gauge are hidden but the
  // button shows; with state 2 and level word 5, the cell and the gauge show without the button.
  ShowExtraSlot(ui.ExtraSlotState == 2);
  // The last Raroda level (message 980) has no further slot to take.
  ShowInventoryControl(kInventoryRarodaButton, PlayerStatBlock[kRarodaSlotLevelWord] != 5);
  FinishViewChange();
}

void OnInventoryExtraSlotButton() {
  const UiState& ui = GetUiState();
  if (ui.ExtraSlotBusy != 0) return ShowTextBox(1015244);
  if (ui.ExtraSlotState == 1) return ShowTextBox(1015245);
  auto m = NewFieldMessage<16>(981);
  // Asks for the opposite side: mode 1 sends 2, mode 2 sends 1 and any other mode sends 0. The
  // local mode is not changed here.
  m[13] = ui.ExtraSlotMode == 1 ? 2 : ui.ExtraSlotMode == 2 ? 1 : 0;
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

void OnTrashButton() {
  // Works on a copy, so the lock test and the discard use the same item, container and cell.
  const ItemDragRef held = HeldItemRef;
  if (g_pMyInfoState != nullptr && held.itemId > 0) {
    ItemData record{};
    g_pMyInfoState->GetItemRecord(record, held.container, held.cell);
    if (record.Locked >= 1) return ShowTextBox(1075009);
  }
  // Without a held item or player state the lock test is skipped, yet the discard is still called.
  // Results -1 and -2 share a notice, -4 has its own, and any other result shows nothing here.
  const int32_t result =
      BeginItemDiscard(static_cast<uint32_t>(held.itemId), static_cast<int8_t>(held.container),
                       static_cast<int8_t>(held.cell));
  if (result == -1 || result == -2) AddTextNotice(1016066, 233, 0, 0, 1600);
  if (result == -4) AddTextNotice(1010142, 233, 0, 0, 1600);
}

void OnSideStripEntry(uint32_t controlId) {
  // The subtraction is unsigned: an id below the first offer wraps to a huge place and is stopped
  // by the same size test as one past the end.
  const uint32_t place = controlId - kInventoryConvenienceFirstOffer;
  UiState& ui = GetUiState();
  if (place >= ui.ConvenientFunctionPage.size()) return;
  const uint8_t* entry = ui.ConvenientFunctionPage[place].bytes.data();
  // An entry is read as little-endian words: the choice at byte 0, the price at 12 and the name's
  // text id at 16. The choice is stored before the question appears because the confirmation reads
  // nothing else.
  ui.SideStripChoice = GetLe32(entry);
  const auto name_text = static_cast<int32_t>(GetLe32(entry + 16));
  const std::u16string price = FormatNumberWithCommas(GetLe32(entry + 12));
  const std::u16string text = FormatW(StringText(111089), StringText(name_text), price.c_str());
  if (!text.empty()) ShowReadyTextBox(text, static_cast<int32_t>(controlId));
}

void OnSideStripConfirm() {
  UiState& ui = GetUiState();
  // All bits set means that no offer is chosen, so nothing is sent and the box stays as it is.
  if (ui.SideStripChoice == 0xFFFFFFFFu) return;
  auto m = NewUnnumberedFieldMessage<16>(742);
  PutLe32(m.data() + 12, ui.SideStripChoice);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  if (SystemMessageDialog.visible != 0) SystemMessageDialog.SetVisible(0);
}

void OnStatResetButton(uint32_t controlId) {
  const int32_t stat = static_cast<int32_t>(controlId) - kCharacterFirstStatDownButton;
  if (stat < 0 || stat > 3) return;
  // The result is -1 while nothing fits, the stat itself for an item of subclass stat + 1, and
  // stat + 4 for one of subclass 5. For stat 2, a subclass 5 item gives 6, and a subclass 3 item
  // in a later slot still replaces it with 2. Once 2 is set, a subclass 5 item cannot displace it,
  // so the specific item wins in either order.
  int32_t result = -1;
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    int32_t kind = 0, sub = 0;
    if (!StatResetKinds(slot, kind, sub) || kind != 18) continue;
    if (sub == stat + 1)
      result = stat;
    else if (sub == 5 && result < 0)
      result = stat + 4;
  }
  if (result < 0) return;
  constexpr int32_t kStatTexts[] = {1131037, 1131032, 1073003, 1131012};
  // For stat 2, result 2 picks text 1073003 and result 6 picks 1131008; both ask with kind 37530,
  // so the kind tells the stat but not which item was found.
  ShowTextBox(result == stat ? kStatTexts[stat] : 1131008, 37528 + stat);
}

}  // namespace vaelmoor
