#pragma once

namespace vaelmoor {

// The NPC dialog's count exchange and travel answers, the beginner teleport, the parcel send,
// the small windows' and message boxes' remaining answers, the encyclopedia button and the
// parcel dialog's side of the name check. Main thread, at start-up.
void InstallDialogAnswerCases();

}  // namespace vaelmoor
