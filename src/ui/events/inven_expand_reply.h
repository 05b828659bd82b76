#pragma once

namespace vaelmoor {

// The inventory expansion dialog 75021. Main thread.

// OnInvenExpandOkButton: 75036 forgets the last choice, takes the first shown and checked option
// radio (75023-75035), checks its price in money or expansion items and asks the question 75038
// naming the selected bag and the price; refusals are plain boxes and leave no choice.
void OnInvenExpandOkButton();
// OnInvenExpandReply: 75039, the yes of the inventory expansion question 75038, sends message
// 1850 with the bag tab selected now and the chosen option, and hides dialog 75021.
void OnInvenExpandReply();

}  // namespace vaelmoor
