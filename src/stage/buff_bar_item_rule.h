#pragma once

#include <cstdint>

namespace vaelmoor {

// The return items 8890011, 8890021, 8840111 and 8840112 against the buff bar's icons (dialog
// 18621, icons 18622 on): a shown 8890011 is removed for the other three, a conflicting one
// refuses with its green notice. True when the item may be used. Main thread.
bool BuffBarItemAllows(int32_t itemId);

}  // namespace vaelmoor
