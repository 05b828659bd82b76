/*
 * Turns ticket buttons into a question about the right ticket item and closes the owner dialog for
 * two lists of closing buttons. The ticket comes from the NPC being talked to, unless the button
 * fixes its own. OnGuiEvent returns false just when a ticket question was asked.
 */
#include "ui/events/npc_ticket_case.h"

#include <algorithm>
#include <iterator>

#include "ui/events/case_helpers.h"
#include "ui/events/dungeon_entry_case.h"

namespace vaelmoor {
namespace {

template <size_t N>
bool In(const uint32_t (&ids)[N], uint32_t id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// False when the question was asked (no refresh).
bool UseNpcTicket(uint32_t id) {
  // Buttons 49119, 49169 and 71984 keep this ticket and entry -1: at NPC 4391021 they ask about
  // item 8520021. The three ids below replace both values, whatever the NPC.
  int32_t ticket = GetNpcTicketItem(ScriptNpcId());
  int32_t entry = -1;
  switch (id) {
    case 49167:
      ticket = 8991013;
      entry = 38121;
      break;
    case 49352:
      ticket = 8991013;
      entry = 38124;
      break;
    case 494222:
      ticket = 8991012;
      entry = 38132;
      break;
    default:
      break;
  }
  // A ticket item of 0 never matches a held item.
  if (ticket == 0) {
    GetDungeonEntryState().PendingItemUse.entry = entry;
    ShowTextBox(1074358);
    return true;
  }
  // AskTicketUse reports whether it asked, which is the reverse of what the caller returns.
  return !AskTicketUse(entry, ticket);
}

}  // namespace

int32_t GetNpcTicketItem(int32_t npcId) {
  switch (npcId) {
    case 4300003:
      return 8991013;
    case 4391011:
    case 4391031:
    case 4391041:
      return 8991011;
    case 4391021:
      return 8520021;
    case 4391051:
      return 8520051;
    case 4391061:
      return 8520061;
    case 4391114:
      return 8991014;
    case 4391911:
      return 8991012;
    default:
      return 0;
  }
}

bool NpcTicketCase::OnGuiEvent(GuiEvent& event) {
  if (In(kTicketIds, event.id)) return UseNpcTicket(event.id);
  if (In(kHideIds, event.id)) {
    HideOwnerDialog(event.control);
  } else if (In(kHideResetHoverIds, event.id)) {
    HideOwnerDialogResetHover(event.control);
  }
  return true;
}

}  // namespace vaelmoor
