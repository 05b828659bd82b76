#pragma once

namespace vaelmoor {

// The messenger window's letter page buttons over its received (71349) and sent (71355) lists:
// delete all, delete one, answer, and the replies of their questions about letters with an
// attachment. At most one deletion request leaves per click. Main thread, inside a GUI event.
void OnLetterDeleteAllButton();
void OnLetterDeleteAllReply();
void OnLetterDeleteButton();
void OnLetterDeleteReply();
void OnLetterReplyButton();

}  // namespace vaelmoor
