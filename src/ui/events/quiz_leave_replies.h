#pragma once

namespace vaelmoor {

// 71147, the yes of question 71146: the KB quiz is left (message 832 with 0) when the player had
// joined it. Main thread.
void OnKbQuizLeaveReply();

}  // namespace vaelmoor
