#pragma once

#include <cstddef>
#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

// The 116-byte item record of the trade contents, which lays out the item fields apart from
// the 184-byte ItemData.
inline constexpr size_t kWireItemRecordBytes = 116;

// Copies the wire record's fields into their ItemData places; the ItemData bytes the wire
// record has no field for keep what they held. The 20-byte text is copied up to its zero and
// never past the ItemData text field.
void ApplyWireItemRecord(const uint8_t* wire, ItemData& into);

}  // namespace vaelmoor
