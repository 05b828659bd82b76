#pragma once

namespace vaelmoor {

// The messenger window's party recruitment board: its registration and search forms with the
// cascaded place combo boxes filled from the name table, the registration, the answer to an
// advertisement and the end of a registration. Main thread, inside a GUI event.
void OnRecruitRegisterFormButton();
void OnRecruitSearchFormButton();
void OnRecruitAreaChanged();
void OnRecruitPlaceChanged();
void OnRecruitSearchAreaChanged();
void OnRecruitRegisterButton();
void OnRecruitAnswerButton();
void OnRecruitCloseButton();

}  // namespace vaelmoor
