#pragma once

namespace vaelmoor {

// The messenger window's party page (list 71338): the leader's question about a member, the
// request by name that answers it, and the request by member id. Main thread.
void OnPartyMemberButton();
void OnPartyMemberByNameReply();
void OnPartyMemberByNameReplyB();
void OnPartyMemberByIdButton();

}  // namespace vaelmoor
