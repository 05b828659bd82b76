#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The second text of the job-growth record that the first job value j1, the growth steps j2 to
// j4 and the branch pick; "NonData" when no record has that key or the table does not exist.
// With no growth step set the own character's growth byte decides the variant. Main thread.
void FormatJobGrowthText(std::u16string& out, int8_t j1, int8_t j2, int8_t j3, int8_t j4,
                         int8_t branch);

}  // namespace vaelmoor
