#pragma once

#include <cstdint>

namespace vaelmoor {

// The equipment motion code a look item (7410001 to 7419184) gives a job: 0 for ids not in the
// table and for jobs a row does not serve. The cash shop's try-on table differs in a few rows.
int32_t EquipMotionCodeOf(int32_t itemId, uint8_t job1, bool shopTable);

}  // namespace vaelmoor
