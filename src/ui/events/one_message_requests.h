#pragma once

namespace vaelmoor {

// 72011, the yes of the multi-column list's purchase question 72010: message 965 with the two
// 16-bit values the question kept (the store item's key and pay kind), sign-extended, and a
// count of 1; the shop's armed purchase is then cleared. Main thread.
void OnRequest965Confirm();

}  // namespace vaelmoor
