#pragma once

namespace vaelmoor {

// The O and X buttons (70453, 70454) of the OX quiz's game-master window 70451: the question
// typed in its edit box 70452 goes out with the answer (message 494, 1 for O, 0 for X), then the
// edit box is emptied and the window hidden. An empty question is refused with box 1010057 for
// a game master, a filtered one with the red notice 1043030. Nothing without the window. Main
// thread.
void OnOxQuizAnswerO();
void OnOxQuizAnswerX();

}  // namespace vaelmoor
