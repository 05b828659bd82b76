#pragma once

namespace vaelmoor {

// 71147, the yes of question 71146: the KB quiz is left (message 832 with 0) when the player had
// joined it. Main thread.
void OnKbQuizLeaveReply();
// 70466, the yes of question 70465: the OX quiz is left the same way (message 498 with 0).
void OnOxQuizLeaveReply();

}  // namespace vaelmoor
