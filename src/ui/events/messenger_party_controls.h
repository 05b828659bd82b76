#pragma once

namespace vaelmoor {

// The messenger window's party page (list 71338): the leader's question about a member, the
// request by name that answers it (29513), and the request by member id. Main thread.
void OnPartyMemberButton();
void OnPartyMemberByNameReply();
void OnPartyMemberByIdButton();

}  // namespace vaelmoor
