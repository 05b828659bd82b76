/*
 * Opens a name input for two ticket items, checks the typed name and sends it with the ticket's
 * slot; it also toggles the pet and toy windows from their bar icons. The confirming event picks a
 * row of kNameTickets, and the slot found for its item waits in the NameTicketState until the OK
 * button reads it back. A refused name leaves the dialog open, while a sent one closes it without
 * waiting for a reply.
 */
#include "ui/events/name_ticket_case.h"

#include <cstring>
#include <string>
#include <string_view>

#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/name_validation.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/system_dialog_ids.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/pet_toy_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kTicketNameCharacters = 20;
constexpr int32_t kTicketNameWidth = 180;
// The name field of message 257 is 20 bytes, NUL included.
constexpr size_t kTicketNameFieldBytes = 20;
// Longer than the 19 bytes the message can hold, so an overlong name reaches the checks in
// SendTicketName instead of being cut to fit.
constexpr int32_t kTicketReadCharacters = 26;

// The event id in confirm selects the row, item is what LastTicketSlot looks for, and text is the
// string id of the prompt.
struct NameTicket {
  uint32_t confirm;
  int32_t item;
  int32_t text;
};
constexpr NameTicket kNameTickets[] = {{18518, 7820501, 1113058}, {18520, 7849001, 1074376}};

// The last slot of pocket 5 that holds `item`; -1 when none does.
int32_t LastTicketSlot(int32_t item) {
  if (g_pMyInfoState == nullptr) return -1;
  // Pocket numbers start at 1 and the array at 0, hence index 4 for pocket 5.
  const auto& pocket = g_pMyInfoState->Pockets().pockets[4];
  int32_t found = -1;
  const int32_t count = GetPocketSlotCount(5);
  // The scan does not stop at a match: with the item in slots 2 and 7 the result is 7. Both the
  // usable count and the array's size bound it.
  for (int32_t slot = 0; slot < count && slot < static_cast<int32_t>(pocket.size()); ++slot)
    if (pocket[static_cast<size_t>(slot)].itemId == item) found = slot;
  return found;
}

void OpenTicketNameDialog(GuiEvent& event, const NameTicket& ticket) {
  HideOwnerDialogResetHover(event.control);
  // The slot is fixed at this moment; the OK button sends it without searching again.
  GetNameTicketState().NameTicketSlot = LastTicketSlot(ticket.item);
  CGUIDialog* d = FindDialog(kSmallInputDialogId);
  if (d == nullptr) return;
  CGUIIMEEditBox* edit = d->GetIMEEditBox(kSmallInputEntry);
  if (edit != nullptr) edit->buffer.Clear();
  CGUIDialog::ClearFocus();
  if (CGUIStatic* text = d->GetStatic(kSmallInputPrompt))
    text->SetTextNoResize(StringText(ticket.text));
  d->SetVisible(1);
  if (edit == nullptr) return;
  edit->maxBytes = kTicketNameCharacters;
  edit->maxWidth = kTicketNameWidth;
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  d->focus = 1;
  edit->buffer.Clear();
  d->RequestFocus(edit);
}

int32_t TicketNameRefusal(int result) {
  switch (result) {
    case 0:
      return 1022052;
    case -1:
      return 1022042;
    case -3:
      return 1022022;
    case -4:
      return 100020;
    default:
      // 0 means no box: SendTicketName then refuses the name without a word.
      return 0;
  }
}

void SendTicketName(GuiEvent& event) {
  const auto* ok = dynamic_cast<const CGUIButton*>(event.control);
  // A press is ignored when its button carries another tag or when the control is not a button at
  // all.
  if (ok == nullptr || ok->userValue1 != kSmallInputNameTag) return;
  CGUIDialog* d = FindDialog(kSmallInputDialogId);
  CGUIIMEEditBox* edit = d != nullptr ? d->GetIMEEditBox(kSmallInputEntry) : nullptr;
  if (edit == nullptr) return;
  const std::u16string name = edit->buffer.text.substr(0, kTicketReadCharacters);
  const int result = ValidateName2(name.c_str(), true);
  if (result != 1) {
    if (const int32_t text = TicketNameRefusal(result); text != 0) ShowTextBox(text);
    return;
  }
  bool lossy = false;
  const std::string narrow = WideToMultiByte(ClientCodePage, name, &lossy);
  // A name the code page cannot hold whole is refused like a character it does not allow.
  if (lossy || (narrow.empty() && !name.empty())) {
    ShowTextBox(100020);
    return;
  }
  // A name whose code-page form does not fit the field with its NUL is refused like a name of
  // the wrong length, rather than cut or written past the field.
  if (CutToByteLimit(ClientCodePage, narrow, kTicketNameFieldBytes - 1).size() != narrow.size()) {
    // In a double-byte code page ten such characters make 20 bytes and end here, while nine make
    // 18 and pass.
    ShowTextBox(1022022);
    return;
  }
  auto m = NewUnnumberedFieldMessage<36>(257);
  // The length check limits this copy to 19 bytes, 12 to 30, so it cannot reach the slot number at
  // 32.
  std::memcpy(m.data() + 12, narrow.data(), narrow.size());
  PutLe32(m.data() + 32, static_cast<uint32_t>(GetNameTicketState().NameTicketSlot));
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  CGUIDialog::ClearFocus();
  d->SetVisible(0);
}

void TogglePetToyWindow(uint32_t id) {
  CGUIDialog* d = FindDialog(id);
  if (d == nullptr) return;
  if (d->visible != 0) {
    d->SetVisible(0);
  } else {
    // Each opening puts the window back at its starting place, and UpdateRect has to follow the
    // new x and y.
    d->x = 0;
    d->y = PetWindowY();
    d->UpdateRect();
    d->SetVisible(1);
  }
  d->Refresh();
}

}  // namespace

NameTicketState& GetNameTicketState() {
  static NameTicketState state;
  return state;
}

bool NameTicketCase::OnGuiEvent(GuiEvent& event) {
  for (const NameTicket& t : kNameTickets) {
    if (t.confirm == event.id) {
      OpenTicketNameDialog(event, t);
      return true;
    }
  }
  // Reached when no ticket row matched. An id that is neither button does nothing and is still
  // reported as handled.
  if (event.id == kSmallInputOkButton) {
    SendTicketName(event);
  } else if (event.id == kSmallInputCancelButton) {
    CGUIDialog::ClearFocus();
    if (CGUIDialog* d = FindDialog(kSmallInputDialogId)) d->SetVisible(0);
  }
  return true;
}

void OnPetBarButton() {
  TogglePetToyWindow(kPetDialogId);
}

void OnToyBarButton() {
  TogglePetToyWindow(kToyDialogId);
}

bool PetToyBarCase::OnGuiEvent(GuiEvent& event) {
  if (event.id == kPetBarIcon)
    OnPetBarButton();
  else if (event.id == kToyBarIcon)
    OnToyBarButton();
  return true;
}

}  // namespace vaelmoor
