#include "ui/events/user_info_case.h"

#include "ui/events/peer_request_buttons.h"
#include "ui/events/user_info_buttons.h"

namespace vaelmoor {

bool UserInfoCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 36004:
      OnUserInfoWhisperButton(event.control);
      return true;
    case 36005:
    case 28027:
      OnPeerTradeRequestButton(event.control, event.id);
      return true;
    case 36006:
    case 28026:
      OnPeerPartyInviteButton(event.control, event.id);
      return true;
    case 36007:
      OnPeerPvpRequestButton(event.control);
      return true;
    case 36008:
      OnUserInfoMessengerButton();
      return true;
    case 36009:
      OnPeerAddFriendButton(event.control);
      return true;
    default:  // 36010
      OnCoupleInfoButton();
      return true;
  }
}

}  // namespace vaelmoor
