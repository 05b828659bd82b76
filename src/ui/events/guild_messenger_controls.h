#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The guild messenger window's pages and the alliance and castle war controls: page switches
// with their requests, the leave and invitation buttons, the alliance notices, members, expel,
// leave and creation, the alliance list's join request, the castle war application, entry and
// list, and the castle owner information. The page handlers take the event's control and
// switch only when it has a dialog. Main thread.
void OnGuildMembersPage(const CGUIControl* control);
void OnGuildInfoPage(const CGUIControl* control);
void OnGuildPageList(const CGUIControl* control);
void OnAllianceNoticesPage(const CGUIControl* control);
void OnAllianceMembersPage(const CGUIControl* control);
void OnAllianceListPage(const CGUIControl* control);
void OnAllianceRadio(CGUIControl* control);
void OnGuildLeaveButton();
void OnGuildInviteConfirmButton(CGUIControl* control);
void OnAllianceNoticeDelete(CGUIControl* control);
void OnAllianceNoticeRadio(int32_t index);
void OnNoticeEditSubmit();
// kGuildMessengerAllianceGuild2Box or kGuildMessengerAllianceGuild3Box.
void OnAllianceGuildCheck(uint32_t controlId);
void OnAllianceExpelButton();
void OnAllianceExpelConfirm();
void OnAllianceLeaveButton();
void OnAllianceLeaveConfirm();
void OnAllianceCreateButton();
void OnAllianceCreateConfirm();
void OnAllianceJoinRequest();
void OnCastleWarApplyButton();
void OnCastleWarJoinButton();
void OnCastleWarListButton();
void OnCastleOwnerInfo();

}  // namespace vaelmoor
