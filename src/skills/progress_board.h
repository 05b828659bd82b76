#pragma once

namespace vaelmoor {

class MyStage;

// MyStage::DrawProgressBoard: the board event's board in the middle of the screen, from the
// board fields of SkillsState: the background with the progress bar clipped to the progress,
// the two markers, the current square's highlight in board state 2, the indicator and the
// player's piece where the board game places it. Draws nothing without its background and
// markers or with a background frame of no width. The stage's draw calls it while the board
// state is not 0. Main thread.
void DrawProgressBoard(MyStage& stage);

}  // namespace vaelmoor
