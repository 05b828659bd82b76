#pragma once

#include <cstdint>
#include <functional>

namespace vaelmoor {

// The caller's side of a question asked with the message box (dialog 31000). The opener gives,
// in the call that opens the box, what the box's reply button does; the callback carries what
// the question was about in its captures, and the reply case runs it. One answer is pending at a
// time: the next question replaces it. Main thread.
using MessageBoxCallback = std::function<void()>;

// Shows the string-table text `textId` as a question of `kind` and gives `callback` to the reply
// button `replyId`.
void AskMessageBox(int32_t textId, int32_t kind, uint32_t replyId, MessageBoxCallback callback);
// The answer alone, for an opener that shows the box itself.
void AnswerMessageBox(uint32_t replyId, MessageBoxCallback callback);
// The reply button `replyId` was clicked: runs the answer given for it, once. False (and nothing
// run) when the pending answer is another button's or there is none.
bool RunMessageBoxAnswer(uint32_t replyId);

}  // namespace vaelmoor
