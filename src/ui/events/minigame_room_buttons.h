#pragma once

#include <cstdint>
#include <string>

namespace vaelmoor {

// Message 396 of the omok game: the own character id, the game id, the command, the three rest
// words and the line (code page, bytes 56 to 255; empty for all but a resign).
void SendOmokMessage(int32_t gameId, uint32_t command, const int32_t (&rest)[3],
                     const std::u16string& line = {});

// 29209: a room of the first kind (message 395) or of the second (message 546) with the title
// of edit 29208, by the caption of static 29207. Refusals: the placeholder title (box 810001),
// a filtered word (1043030), a map without rooms (1030022).
void OnMinigameMakeButton();
// 29234: while playing, the resign line into the omok chat and command 6; then the seat, the
// window and the game are reset, and the opponent's seat or command 444 follows.
void OnOmokResignButton();
// 29238: seat, window and game reset, the opponent's seat reset, command 444.
void OnOmokLeaveButton();

}  // namespace vaelmoor
