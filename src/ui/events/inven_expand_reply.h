#pragma once

namespace vaelmoor {

// OnInvenExpandReply: 75039, the yes of the inventory expansion question 75038, sends message
// 1850 with the bag tab selected now and the chosen option, and hides dialog 75021. Main thread.
void OnInvenExpandReply();

}  // namespace vaelmoor
