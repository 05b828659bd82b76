#include "field/party_messages.h"

#include <vector>

#include "field/field_msg_layouts.h"
#include "field/party_port.h"
#include "field/party_shop_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/messenger_window_ids.h"
#include "gui/notice_lines.h"
#include "gui/party_window_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

std::vector<uint8_t> Record(uint16_t id, size_t size, const uint8_t* message, size_t available) {
  return LocalFieldRecord(id, size, message, available);
}

void HideDialog(uint32_t id) {
  if (CGUIDialog* d = FindDialog(id)) d->SetVisible(0);
}

// The party's end: the holder and the windows back to no party, and its notice.
void EndParty(bool left, int32_t text) {
  if (!GetPartyPort().InParty()) return;
  GetPartyShopPort().OnPartyEnded(left);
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
  MainNoticeLines.AddLine(FormatW(u"%s", NetString(text)), 255, 50, 50, 1800);
}

}  // namespace

void OnPartyDissolved(const uint8_t*, size_t) {
  EndParty(false, 1050017);
}

void OnPartyLeft(const uint8_t*, size_t) {
  EndParty(true, 1050014);
}

void OnPrivateShopOpen(const uint8_t* message, size_t available) {
  GetPartyShopPort().OnPrivateShopOpen(Record(206, 16, message, available).data());
}

void OnPrivateShopState(const uint8_t* message, size_t available) {
  GetPartyShopPort().OnPrivateShopState(Record(208, 60, message, available).data());
}

void OnPrivateShopClosed(const uint8_t* message, size_t available) {
  GetPartyShopPort().OnPrivateShopClosed(Record(209, 16, message, available).data());
}

void OnPrivateShopItems(const uint8_t* message, size_t available) {
  GetPartyShopPort().OnPrivateShopItems(Record(210, 324, message, available).data());
}

void OnPrivateShopContents(const uint8_t* message, size_t available) {
  GetPartyShopPort().OnPrivateShopContents(Record(212, 1856, message, available).data());
}

void OnPrivateShopNotice(const uint8_t*, size_t) {}

}  // namespace vaelmoor
