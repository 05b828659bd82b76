/*
 * Ends the party on messages 160 and 162: both handlers ignore the message bytes and run EndParty,
 * differing only in the leave flag and the notice text. The party port is told first, then the
 * windows that exist are reset.
 */
#include "field/party_messages.h"

#include "field/party_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "net/net_services.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

void HideDialog(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id)) d->SetVisible(0);
}

// The party's end: the holder and the windows back to no party, and its notice.
void EndParty(bool left, int32_t text) {
  // Checked before OnPartyEnded drops the party, so a repeated end message changes no window and
  // adds no second notice.
  if (!GetPartyPort().InParty()) return;
  GetPartyPort().OnPartyEnded(left);
  HideDialog(kPartyMemberDialogId);
  HideDialog(kPartyOptionDialogId);
  if (CGUIDialog* party = FindDialog(kPartyOptionDialogId)) {
    for (const uint32_t id : {kPartyExpShareButton, kPartyExpMoreButton})
      if (CGUIControl* c = party->GetControl(id, kGuiButton)) c->visible = 0;
    party->height = 36;
  }
  if (CGUIDialog* messenger = FindDialog(kMessengerDialogId))
    if (auto* list = static_cast<CGUIListControl*>(
            messenger->GetControl(kMessengerPartyList, kGuiListControl)))
      list->RemoveAllRows();
  // The text is passed as an argument, so a percent sign in it is not read as a format.
  MainNoticeLines.AddLine(FormatW(u"%s", NetString(text)), 255, 50, 50, 1800);
}

}  // namespace

void OnPartyDissolved(const uint8_t*, size_t) {
  EndParty(false, 1050017);
}

void OnPartyLeft(const uint8_t*, size_t) {
  EndParty(true, 1050014);
}

void OnPrivateShopNotice(const uint8_t*, size_t) {}

}  // namespace vaelmoor
