#pragma once

namespace vaelmoor {

// Copies the party table into the party window's member records: id, name and the two gauges of
// each of the six, the first the leader. An item assigned to a record stays only while the same
// member holds it. Called after the member list and each member's gauges arrive. Main thread.
void CopyPartyTableToPanel();

}  // namespace vaelmoor
