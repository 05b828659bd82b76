#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace vaelmoor {

class MyStage;
class PFlashRun;

// The stage's cut-scenes: which movie a code plays, the opening's chain of three movies and
// what follows the end of the last one. Main thread.

// MyStage::PlayFlashMovie: plays "<current folder>/zChina/Flash/<file>" on the stage's player
// at the screen size; nothing without a player.
void PlayFlashMovie(MyStage& stage, const std::u16string& file);
// MyStage::IsFlashPlaying: the cut-scene code, non-zero while a scene plays.
uint8_t IsFlashPlaying(const MyStage& stage);
// MyStage::SetFlashPlaying: stores the code only while the player exists and its control was
// created, 0 otherwise.
void SetFlashPlaying(MyStage& stage, uint8_t code);
// MyStage::DrawFlashMovie: draws the movie's frame while a scene plays.
void DrawFlashMovie(MyStage& stage);
// MyStage::DeleteFlashPlayer: drops the player; the code becomes 0.
void DeleteFlashPlayer(MyStage& stage);
// MyStage::StartFlashScene: starts the movie the current code asks for (0 the opening, 6 to 12
// the single movies) on a new player; other codes do nothing. The second form takes the player
// to use (null: no player could be made).
void StartFlashScene(MyStage& stage);
void StartFlashScene(MyStage& stage, std::unique_ptr<PFlashRun> player);
// MyStage::AdvanceFlashScene: the per-frame step of a playing scene; at a movie's end chains
// the opening or finishes (player deleted, code 0, the map's music again).
void AdvanceFlashScene(MyStage& stage);

}  // namespace vaelmoor
