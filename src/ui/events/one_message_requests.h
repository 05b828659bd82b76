#pragma once

#include <cstdint>

namespace vaelmoor {

// Replies whose whole work is one field message. Main thread.

// 72011, the yes of the multi-column list's purchase question 72010: message 965 with the two
// 16-bit values the question kept (the store item's key and pay kind), sign-extended, and a
// count of 1; the shop's armed purchase is then cleared.
void OnRequest965Confirm();
// 37041, 37051, 37558, 37559, 37564 and 37968: the item at the kept pocket and the cell the box
// keeps, through the item-use checks.
void OnItemUseConfirm(int32_t keptCell);
// 37725 and 37852: the same sent directly, and nothing for a kept cell of -1.
void OnItemUseConfirmDirect(int32_t keptCell);
// 37037 to 37040: message 248 for the stat-reset item of stat 0 to 3 (the last one of that
// stat, else the first one for any stat).
void OnStatResetConfirm(uint32_t controlId);
// 37052 to 37054: message 249 for the last skill-reset item of the reply's kind, for the skill
// record the question was asked about.
void OnSkillResetConfirm(uint32_t controlId, int32_t record);

}  // namespace vaelmoor
