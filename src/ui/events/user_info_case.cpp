/*
 * Routes a pressed popup or name-menu button to its handler by control id and reports the event as
 * handled, even when the handler refused or did nothing.
 */
#include "ui/events/user_info_case.h"

#include "gui/minimap_ids.h"
#include "ui/dialogs/user_info_dialogs.h"
#include "ui/events/peer_request_buttons.h"
#include "ui/events/user_info_buttons.h"

namespace vaelmoor {

bool UserInfoCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kUserInfoWhisperButton:
      OnUserInfoWhisperButton(event.control);
      return true;
    case kUserInfoTradeButton:
    case kMinimapAreaTradeButton:
      // The id goes along because two buttons share this handler, as they do for the party invite.
      OnPeerTradeRequestButton(event.control, event.id);
      return true;
    case kUserInfoPartyButton:
    case kMinimapAreaPartyButton:
      OnPeerPartyInviteButton(event.control, event.id);
      return true;
    case kUserInfoMatchButton:
      OnPeerPvpRequestButton(event.control);
      return true;
    case kUserInfoGuildButton:
      OnUserInfoMessengerButton();
      return true;
    case kUserInfoFriendButton:
      OnPeerAddFriendButton(event.control);
      return true;
    // An id added to kIds without its own case would land here and ask for couple information.
    default:  // kUserInfoCoupleButton
      OnCoupleInfoButton();
      return true;
  }
}

}  // namespace vaelmoor
