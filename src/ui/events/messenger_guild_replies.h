#pragma once

namespace vaelmoor {

// The answers to the guild requests' questions and the messenger's target question: each sends
// its messenger request, with the name kept when the question was asked. Main thread.
void OnGuildRequestConfirm3160();
void OnGuildRequestConfirm3402();
// The guild war's challenge (3400) and the answer to another guild's (3401) check first
// whether the player is free: the challenge refuses with a notice, the answer sends its no.
void OnGuildRequestAccept3400();
void OnGuildInviteAccept();
void OnGuildInviteRefuse();
void OnGuildAnswerFirst();
void OnGuildAnswerSecond();
void OnMessengerTargetConfirm();
void OnConfirm3516();
void OnConfirm3518();
// The castle war's join and list questions.
void OnCastleWarJoinConfirm();
void OnCastleWarListConfirm();

}  // namespace vaelmoor
