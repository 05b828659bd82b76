#pragma once

#include <cstdint>

namespace vaelmoor {

// The messenger window's party recruitment search (the third panel tab, search, reset, place and
// cancel), its row check boxes, the button that sends one field request, the mentor page's leave
// button with its confirmation, and the letter item dialog's receive button. Main thread,
// inside a GUI event.

void OnRecruitThirdTab();
void OnRecruitSearchButton();
void OnRecruitSearchReset();
void OnRecruitSearchPlaceChanged();
void OnRecruitCancelButton();
void OnMessengerFieldRequest();
void OnMessengerRowCheck(uint32_t controlId);
void OnMentorLeaveButton();
void OnMentorLeaveConfirm();
void OnLetterItemReceive();

}  // namespace vaelmoor
