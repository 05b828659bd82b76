#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// The second text of the job-growth record that the first job value j1, the growth steps j2 to
// j4 and the branch pick; "NonData" when no record has that key or the table does not exist.
// With no growth step set the own character's growth byte decides the variant. Main thread.
void FormatJobGrowthText(std::u16string& out, int8_t j1, int8_t j2, int8_t j3, int8_t j4,
                         int8_t branch);

// Whether the last growth step set (growth 3, else 2, else 1) lies on the second job line
// (11..15); with no step set, whether the class is 6..10. A class below 1 is never on it.
bool IsSecondJobLine(uint8_t jobClass, uint8_t growth1, uint8_t growth2, uint8_t growth3);

// The job name of a class and its three growth steps, from the job-growth record they pick;
// "NonData" when no record has that key or the table does not exist. A step is set when it is
// positive as a signed byte (255 is none). Main thread.
void FormatJobGrowthName(std::u16string& out, uint8_t jobClass, uint8_t growth1, uint8_t growth2,
                         uint8_t growth3);

}  // namespace vaelmoor
