/*
 * Handles clicks in the dungeon entry list and the replies to dungeon questions.
 * DungeonEntryCase::OnGuiEvent sorts an event by id: the list range first, then the code table,
 * the ticket table and last the single ids. A ticket takes two events: AskTicketUse finds the item
 * and stores entry, pocket and slot in PendingItemUse, and event 49121 makes UseTicket read them
 * back and send message 484. Both share one DungeonEntryState, so the asking has to come before
 * the use. The code replies need no second event and send message 679.
 */
#include "ui/events/dungeon_entry_case.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gamedata/text_routines.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "net/wire_bytes.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/table_catalogue.h"
#include "tables/typed_lookups.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kDungeonDialog = kHellDungeonDialogId;

struct CodeRow {
  uint32_t reply;
  int32_t code;
};
// A reply id found here sends its code through SendNpcEntryCode: 37820 sends 6.
constexpr CodeRow kCodes[] = {{37814, 4}, {37817, 5},   {37820, 6},  {37823, 7},
                              {37826, 8}, {37867, 104}, {37876, 105}};

struct TicketRow {
  uint32_t reply;
  int32_t ticket;
};
// The reply id also serves as the entry number: 37885 looks for item 8991012 and stores entry
// 37885, which UseTicket later looks up in the entry table.
constexpr TicketRow kTickets[] = {{37735, 8991011}, {37738, 8991011}, {37741, 8991011},
                                  {37870, 8991011}, {37873, 8991011}, {37879, 8991011},
                                  {37885, 8991012}, {37898, 8991012}};

void CloseAsking(GuiEvent& event) {
  if (CGUIDialog* npc = FindDialog(kNpcDialogId); npc != nullptr && npc->visible)
    npc->SetVisible(0);
  HideOwnerDialogResetHover(event.control);
}

const TB_INDUNUIINFO* EntryRecord(int32_t entry) {
  // The range is checked before the cast because the key has 16 bits: 65537 would wrap to 1 and
  // find another entry's record.
  if (g_pIndunUiInfo == nullptr || entry < 0 || entry > 0xFFFF) return nullptr;
  return g_pIndunUiInfo->Find(static_cast<uint16_t>(entry));
}

void UseTicket(GuiEvent& event) {
  CloseAsking(event);
  const TicketUse& use = GetDungeonEntryState().PendingItemUse;
  // The slot count is read again at the time of use, so a stored slot beyond it ends in the notice
  // and nothing is sent.
  if (use.slot < 0 || use.slot >= GetPocketSlotCount(4)) {
    AddTextNotice(1022076, 250, 50, 50, 1600);
    return;
  }
  // Stays -1 when the entry has no record or the record itself holds -1; the message is sent in
  // both cases.
  int32_t value = -1;
  if (const TB_INDUNUIINFO* r = EntryRecord(use.entry); r != nullptr && r->dungeonValue != -1)
    value = r->dungeonValue;
  const FieldMsg484 m = BuildFieldMsg484(use.pocket, use.slot, value);
  GetFieldServer().SendPacket(m.data(), FieldMsg484::kSize);
}

void OnDungeonEntryButton(uint32_t id) {
  CGUIDialog* d = FindDialog(kDungeonDialog);
  const TB_INDUNUIINFO* r = EntryRecord(static_cast<int32_t>(id));
  if (d == nullptr || r == nullptr || g_pIndunUiInfo == nullptr) return;
  for (uint32_t k = 0; k < 5; ++k)
    if (CGUIStatic* text = d->GetStatic(kHellDungeonText1 + k))
      text->SetTextNoResize(g_pIndunUiInfo->TextOf(r->szTexts15[k]));
  // The second reward is read only when the first is there.
  const int32_t first = r->shownItem37;
  const int32_t items[] = {first, first != -1 ? r->ticketItemId : -1};
  for (uint32_t k = 0; k < 2; ++k)
    if (CGUISlot* slot = d->GetSlot(kHellDungeonFirstCell + k)) slot->SetContent(items[k], -1, -1);
}

void OnNpcTicketAsk(uint32_t id) {
  static constexpr uint32_t kButtons[] = {49170, 49171, 49173, 49174};
  int32_t k = 0;
  while (kButtons[k] != id) ++k;
  bool held = false;
  if (g_pMyInfoState != nullptr) {
    for (const ItemData& item : g_pMyInfoState->Pockets().pockets[2])
      if (item.itemId == 8871708) held = true;
  }
  if (held)
    ShowTextBox(1064071 + k, 37946 + 2 * k);
  else
    ShowTextBox(1110071);
}

void OnNpcRequest679() {
  // Goes out directly, without the closing and the pending check that SendNpcEntryCode makes
  // first.
  SendDungeonValue(0xFFFFFFFFu);
}

void OnNpcAsk49123() {
  ShowTextBox(1010160, 49123);
}

}  // namespace

void SendNpcEntryCode(GuiEvent& event, int32_t code) {
  CloseAsking(event);
  // On failure the asking dialogs are already closed, the player gets a text box and no message is
  // sent.
  if (!HideDialogAndSetPending()) {
    ShowTextBox(1010181);
    return;
  }
  SendDungeonValue(static_cast<uint32_t>(code));
}

void SendDungeonValue(uint32_t value) {
  auto m = NewFieldMessage<FieldMsg679>();
  m.SetDungeonValue(value);
  GetFieldServer().SendPacket(m.data(), FieldMsg679::kSize);
}

DungeonEntryState& GetDungeonEntryState() {
  // Created on the first call and kept until the program ends, so a pending ticket outlasts the
  // dialogs that asked for it.
  static DungeonEntryState state;
  return state;
}

int32_t FindPocket4Item(int32_t item) {
  if (g_pMyInfoState == nullptr) return -1;
  const auto& pocket = g_pMyInfoState->Pockets().pockets[3];
  // Searches upward, so with the item in slots 3 and 7 the answer is 3. Both the slot count and
  // the array size bound the loop.
  for (int32_t slot = 0; slot < GetPocketSlotCount(4) && slot < static_cast<int32_t>(pocket.size());
       ++slot)
    if (pocket[static_cast<size_t>(slot)].itemId == item) return slot;
  return -1;
}

bool AskTicketUse(int32_t entry, int32_t item) {
  TicketUse& use = GetDungeonEntryState().PendingItemUse;
  use.entry = entry;
  const int32_t slot = FindPocket4Item(item);
  if (slot < 0) {
    ShowTextBox(1074358);
    return false;
  }
  use.pocket = 4;
  use.slot = slot;
  // The item is not spent yet: what is stored above waits for event 49121, which runs UseTicket.
  ShowTextBox(1064011, 49120);
  return true;
}

bool DungeonEntryCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  // The gap id lies inside the range but is no entry; it falls through to the tables and the
  // switch below.
  if (id >= kListFirst && id <= kListLast && id != kListGap) {
    OnDungeonEntryButton(id);
    // Recorded even when OnDungeonEntryButton found no dialog or record and returned early.
    GetDungeonEntryState().SelectedDungeonEntry = static_cast<int32_t>(id);
    // The entry list draws the clicked entry pressed until the dialog changes its entries.
    if (g_pMyStage != nullptr) SetPressedButton(*g_pMyStage, static_cast<int32_t>(id));
    return true;
  }
  for (const CodeRow& row : kCodes) {
    if (row.reply == id) {
      SendNpcEntryCode(event, row.code);
      return true;
    }
  }
  for (const TicketRow& row : kTickets) {
    if (row.reply != id) continue;
    // The asking dialogs close first, ahead of the text box that AskTicketUse opens whether or not
    // the ticket is found.
    CloseAsking(event);
    ScriptNpcId();
    // The found ticket's question replaces the refresh; the missing one ends in its notice.
    return !AskTicketUse(static_cast<int32_t>(id), row.ticket);
  }
  switch (id) {
    case 49121:
      UseTicket(event);
      return true;
    case 49152:
      OnNpcRequest679();
      return true;
    case 49122:
      OnNpcAsk49123();
      return true;
    case 49170:
    case 49171:
    case 49173:
    case 49174:
      OnNpcTicketAsk(id);
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
