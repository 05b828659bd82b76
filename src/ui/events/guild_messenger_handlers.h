#pragma once

namespace vaelmoor {

class CGUIControl;

// The guild messenger's information page and its writing dialogs: the guild notice, the
// alliance notice and the guild mail editors, the guild relation dialog, and the join request
// to the viewed guild. Main thread.
void OnGuildInfoTab();
void OnGuildNoticeButton();
void OnGuildMailButton();
void OnAllianceNoticeButton(CGUIControl* control);
void OnGuildRelationButton();
void OnGuildJoinRequestButton();

}  // namespace vaelmoor
