#pragma once

#include <cstddef>
#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The member list with its options (157), one option changed (418: A, 924: B) and the list
// alone (158). Nothing before the scene and its map view exist. Main thread.
void OnPartyList(MyStage& stage, const FieldMsg157& list, uint32_t id);
void OnPartyListRefresh(MyStage& stage, const FieldMsg158& list);
// The field dispatcher's side: 157 stored whole, 418 and 924 into their option word, then the
// list handler with the stored copy.
void OnPartyListMessage(uint32_t id, const uint8_t* record, size_t size);
// The party window's six records (what its rows draw) from the party table: ids, names and
// gauges; a record that still names the same member keeps its assigned item.
void ShowPartyTableOnPanel();
// The registry's entries for 157 and 158.
void OnPartyListReceived(const uint8_t* message, size_t available);
void OnPartyListRefreshMessage(const uint8_t* message, size_t available);
// The party ended (left: the own character left it): out of the party, the six records empty in
// the table and the party window, and after a leave the member menu closed.
void OnPartyTableEnded(bool left);

}  // namespace vaelmoor
