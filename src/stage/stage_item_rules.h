#pragma once

#include <cstdint>

namespace vaelmoor {

// The stage's fixed item and id rules. Main thread.

// Days from (month, day) to (today's month, day) over a year of fixed month lengths (February
// 28, no years): a date later in the year counts from the year before.
int32_t DaysBetweenDates(int32_t month, int32_t day, int32_t todayMonth, int32_t todayDay);
// The text of the use question for an item held `days` (the A and the B table); a negative count
// gives the plain notice 1010090.
int32_t DaysItemQuestionTextA(int32_t days);
int32_t DaysItemQuestionTextB(int32_t days);
bool IsSpecialCostumeItem(int32_t itemId);
// False for the items kept out of the inventory's usual handling.
bool IsItemNotExcepted(int32_t itemId);
// What a skill-performer id is worth to the stage's counter; 0 for other ids.
int32_t GetWeaponClassValue(int32_t id);
// Whether the buff bar offers its delete button over this buff.
bool IsCancellableBuff(int32_t buffId);

}  // namespace vaelmoor
