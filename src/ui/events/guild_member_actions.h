#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The guild messenger's actions on a selected row: whisper to a member, the rank dialog and its
// apply button, removing a member, the guild master question, the list and war questions, the
// answers to the page list and the guild list's view button. Rank rules are a first filter
// here; the server decides. Main thread.
// 14431 (list 14099), 14451 (list 14101) or 14952 (list 14951).
void OnGuildWhisperButton(CGUIControl* control);
void OnGuildRankDialogButton();
void OnGuildRankApplyButton();
void OnGuildMemberRemoveButton(CGUIControl* control);
void OnGuildMasterQuestionButton();
void OnGuildListQuestionButton(CGUIControl* control);
void OnGuildWarQuestionButton();
// Answer 1 (kGuildMessengerJoinAcceptButton) or 0 (kGuildMessengerJoinRejectButton).
void OnGuildAnswerButton(uint8_t answer);
void OnGuildListViewButton();

}  // namespace vaelmoor
