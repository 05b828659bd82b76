#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The time (seconds since 1970, local time zone) as the string table's date text 1074013 with
// year, month, day and hour + 1. Returns `out` (cut to `outUnits`, always terminated).
char16_t* FormatDateText(int32_t time, char16_t* out, size_t outUnits);

}  // namespace vaelmoor
