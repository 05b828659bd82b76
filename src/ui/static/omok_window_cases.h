#pragma once

#include <cstdint>

#include "ui/static/static_case_table.h"

namespace vaelmoor {

// The omok window's live content: the board with its stones and the placement preview, both
// players' names, the local avatar, the move timer with the turn markers and the two-digit
// figure. Everything but the names and the avatar waits for the game's window record. Main
// thread.
class OmokWindowCases final : public StaticDrawCase {
 public:
  void Draw(CGUIStatic& control) override;
  void Register(StaticCaseTable& table);
};

// The local character's omok seat byte (0 or 1); -1 without the local character.
int32_t OwnOmokSeat();
// Whether the local player places the next stone: colour 2 for seat 1, colour 1 for seat 0;
// false without the local character.
bool OmokLocalPlayerMoves(int32_t activeColour);

}  // namespace vaelmoor
