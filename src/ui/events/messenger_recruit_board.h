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
// Whether the board waits: the player's own advertisement is registered or an answer to one is
// under way (the messenger's two board flags). The castle war, channel and peer requests refuse
// meanwhile.
bool RecruitmentBoardBusy();

}  // namespace vaelmoor
