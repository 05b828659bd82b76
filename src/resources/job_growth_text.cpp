/*
 * Turns a character's job and growth steps into a three-part key and fetches the text stored under
 * it in the job-growth table. The highest step that is set decides the first part, and its value
 * mostly decides the other two. Both formatters replace the whole output string and use
 * kTblNonData while the table pointer is null.
 */
#include "resources/job_growth_text.h"

#include "resources/own_growth_port.h"
#include "tables/table_catalogue.h"
#include "tables/typed_lookups.h"

namespace vaelmoor {
namespace {

struct GrowthKey {
  int32_t a = 0, b = 0, c = 0;
};

GrowthKey KeyOf(int32_t j1, int32_t j2, int32_t j3, int32_t j4, int32_t branch) {
  const int32_t e = branch >= 0 ? branch : 0;
  int32_t level = 0, a = 0;
  if (j4 >= 1) {
    level = j4;
    a = 6;
  } else if (j3 >= 1) {
    level = j3;
    a = 5;
  } else if (j2 >= 1) {
    level = j2;
    // Only this step uses the branch: branch 0 gives 3 and branch 2 gives 5, while a negative
    // branch counts as 0.
    a = e + 3;
  }
  if (level == 0) {
    if (j1 < 1) return {};
    const uint8_t f = GetOwnGrowthPort().OwnGrowthByte();
    if (f == 255) return {1, 0, j1};
    return {2, f == 0 ? 1 : f == 1 ? 2 : 0, j1};
  }
  // Odd levels give 1 and even ones 2, so levels 7 and 8 share the third part 4 and differ in the
  // second.
  const int32_t alternating = ((level + 1) % 2) + 1;
  if (level <= 10) return {a, alternating, (level + 1) / 2};
  // These two levels take the third part from the job itself; without this case level 17 would
  // give 12.
  if (level == 17 || level == 18) return {a, alternating, j1};
  return {a, level <= 15 ? 3 : alternating, level - 5};
}

}  // namespace

void FormatJobGrowthText(std::u16string& out, int8_t j1, int8_t j2, int8_t j3, int8_t j4,
                         int8_t branch) {
  const GrowthKey key = KeyOf(j1, j2, j3, j4, branch);
  out = g_pJobGrowthTbl
            ? g_pJobGrowthTbl->GetSecondName(static_cast<int8_t>(key.a), static_cast<int8_t>(key.b),
                                             static_cast<int8_t>(key.c))
            : kTblNonData;
}

namespace {

// A step is set when it is positive as a signed byte, as the growth text reads the same values:
// a character without a step carries 255 there.
bool StepSet(uint8_t step) {
  return static_cast<int8_t>(step) > 0;
}

// The last set step and its number (1..3), or 0 for none.
int32_t LastStep(uint8_t growth1, uint8_t growth2, uint8_t growth3, int32_t* which) {
  *which = StepSet(growth3) ? 3 : StepSet(growth2) ? 2 : StepSet(growth1) ? 1 : 0;
  return *which == 3 ? growth3 : *which == 2 ? growth2 : *which == 1 ? growth1 : 0;
}

}  // namespace

bool IsSecondJobLine(uint8_t jobClass, uint8_t growth1, uint8_t growth2, uint8_t growth3) {
  if (jobClass < 1) return false;
  int32_t which = 0;
  const int32_t s = LastStep(growth1, growth2, growth3, &which);
  if (which == 0) return jobClass >= 6 && jobClass <= 10;
  return s >= 11 && s <= 15;
}

void FormatJobGrowthName(std::u16string& out, uint8_t jobClass, uint8_t growth1, uint8_t growth2,
                         uint8_t growth3) {
  int32_t which = 0;
  const int32_t s = LastStep(growth1, growth2, growth3, &which);
  GrowthKey key;
  if (which == 0) {
    key = jobClass > 0 ? GrowthKey{1, 0, jobClass} : GrowthKey{};
  } else {
    // No branch is passed in here, so growth 1 gives 3.
    key.a = which == 1 ? 3 : which == 2 ? 5 : 6;
    const int32_t alternating = ((s + 1) % 2) + 1;
    if (s <= 10) {
      key.b = alternating;
      key.c = (s + 1) / 2;
    } else if (s == 17 || s == 18) {
      key.b = alternating;
      key.c = jobClass;
    } else {
      // For a class of at least 1, step 13 gives b = 3 and c = 8, and step 16 gives b = 2 and c =
      // 11.
      key.b = IsSecondJobLine(jobClass, growth1, growth2, growth3) ? 3 : alternating;
      key.c = s - 5;
    }
  }
  out = g_pJobGrowthTbl
            ? g_pJobGrowthTbl->GetName(static_cast<int8_t>(key.a), static_cast<int8_t>(key.b),
                                       static_cast<int8_t>(key.c))
            : kTblNonData;
}

}  // namespace vaelmoor
