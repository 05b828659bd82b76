/*
 * Pairs a question's reply button with the callback to run for it, both held in the shared
 * MessageBoxReplyState until a matching click takes them out.
 */
#include "ui/dialogs/message_box_answer.h"

#include <utility>

#include "ui/dialogs/text_boxes.h"
#include "ui/message_box_reply_state.h"

namespace vaelmoor {

void AnswerMessageBox(uint32_t replyId, MessageBoxCallback callback) {
  MessageBoxReplyState& st = GetMessageBoxReplyState();
  st.answerReplyId = replyId;
  st.answer = std::move(callback);
}

void AskMessageBox(int32_t textId, int32_t kind, uint32_t replyId, MessageBoxCallback callback) {
  ShowTextBox(textId, kind);
  AnswerMessageBox(replyId, std::move(callback));
}

bool RunMessageBoxAnswer(uint32_t replyId) {
  MessageBoxReplyState& st = GetMessageBoxReplyState();
  // With button 7 pending, a click on 8 returns false and leaves the answer for 7 waiting.
  if (st.answerReplyId != replyId || !st.answer) return false;
  // Taken before it runs: the answer may ask the next question.
  MessageBoxCallback answer = std::move(st.answer);
  // A moved-from std::function has an unspecified state, so it is emptied by hand for the test
  // above to hold.
  st.answer = nullptr;
  st.answerReplyId = 0;
  answer();
  return true;
}

}  // namespace vaelmoor
