/*
 * Sends the player's chosen look for a placed item to the field server, and undoes the preview
 * when the window closes. Applying gathers the item from the dialog's slot, the look from the
 * candidates kept in the service reply state and the ticket from the pockets, and sends only if
 * all three are found. Closing resets the dialog and those candidates, then dresses the previewed
 * player from the saved record.
 */
#include "ui/events/look_change_apply.h"

#include <cstddef>
#include <cstdint>
#include <span>

#include "field/field_server.h"
#include "gamedata/item_data.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "objects/player_equip_look.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/captions_state.h"
#include "ui/inventory/service_reply_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kLookTicket = 8844118;

CGUIInvenListBox* LookList(CGUIDialog& dialog) {
  return static_cast<CGUIInvenListBox*>(dialog.GetControl(kLookChangeList, kGuiInvenListBox));
}

// Gives the lowest slot of pocket 3 with at least one ticket, or -1 when there is none or no own
// state.
int32_t FirstTicketSlot() {
  if (g_pMyInfoState == nullptr) return -1;
  for (int32_t slot = 0; slot < GetPocketSlotCount(3); ++slot) {
    // The record starts out zeroed for each slot, so nothing read from the slot before can be
    // taken for this one.
    ItemData record{};
    g_pMyInfoState->GetItemRecord(record, 3, slot);
    if (record.itemId == kLookTicket && ItemStackCount(record) >= 1) return slot;
  }
  return -1;
}

}  // namespace

// The look is built from the first 11 words of the record, which must hold at least that many.
PlayerEquipIds LookOf(const ItemRecord48Words& record) {
  return EquipIdsFromWords(std::span<const int32_t, 11>(record.words.data(), 11));
}

void OnLookChangeApplyButton() {
  CGUIDialog* dialog = FindDialog(kLookChangeDialogId);
  if (dialog == nullptr || dialog->visible == 0) return;
  const CGUISlot* slot = dialog->GetSlot(kLookChangeCell);
  if (slot == nullptr || slot->ContentId <= 0) return ShowTextBox(210001);
  const CGUIInvenListBox* list = LookList(*dialog);
  // A missing list counts as no row chosen and gets the same box.
  const int32_t row = list != nullptr ? list->pressedCell : -1;
  if (row < 0) return ShowTextBox(1074608);
  const int32_t ticket = FirstTicketSlot();
  if (ticket < 0) return ShowTextBox(1074611);
  const auto& candidates = GetServiceReplyState().LookChangeCandidates;
  // The pressed row may lie beyond the candidates, so it is checked against their count and turned
  // into -1 instead of being read.
  const int32_t look =
      static_cast<size_t>(row) < candidates.size() ? candidates[static_cast<size_t>(row)] : -1;
  if (look < 0) return ShowTextBox(210001);
  auto m = NewUnnumberedFieldMessage<FieldMsg921>();
  m.SetTicketSlot(static_cast<uint8_t>(ticket)).SetPocket(static_cast<uint8_t>(slot->SourceList));
  m.SetItemId(static_cast<uint32_t>(slot->ContentId)).SetLookId(static_cast<uint32_t>(look));
  GetFieldServer().SendPacket(m.data(), FieldMsg921::kSize);
}

void CloseLookChangeWindow() {
  CGUIDialog* dialog = FindDialog(kLookChangeDialogId);
  if (dialog == nullptr || dialog->visible == 0) return;
  dialog->SetVisible(0);
  if (CGUISlot* slot = dialog->GetSlot(kLookChangeCell)) slot->SetContent(-1, -1, -1);
  if (CGUIStatic* text = dialog->GetStatic(kLookChangeName)) text->SetTextNoResize(u"");
  // Back to -1, which the apply button takes as no choice; a row left pressed would count at the
  // next opening.
  if (CGUIInvenListBox* list = LookList(*dialog)) list->pressedCell = -1;
  ServiceReplyState& state = GetServiceReplyState();
  state.LookChangeCandidates.clear();
  // The previewed player may be gone by now, in which case there is nothing to restore.
  if (g_pProject != nullptr)
    if (jObject_Player* player = g_pProject->players.At(state.LookChangePlayer))
      ApplyPlayerEquipLook(player, LookOf(GetCaptionsState().ItemRecord48));
}

}  // namespace vaelmoor
