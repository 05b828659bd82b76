#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gui/gift_pocket_port.h"

namespace vaelmoor {

class MyStage;

// The gift pocket roulette: the pocket's candidates spin in the middle of the screen, the field
// server is asked which one the player receives (111), the answer (710) slows the swing down and
// the roulette stops on the received item and closes. At most one exists. Main thread.
class GiftRoulette {
 public:
  // Creates the roulette when there is none and fills it from the pocket's candidates.
  static void Open(int32_t pocketId, uint8_t arg2, uint8_t arg1);
  void Update();
  void Draw();
  void OnResult(const uint8_t* message, size_t size);

  int32_t Period = 6;
  uint8_t Arg1 = 255;
  uint8_t Arg2 = 255;
  int32_t PocketId = 0;
  int32_t Frame = 0;
  int32_t Index = -1;
  int32_t Phase = 0;
  int32_t State = 0;
  int32_t Countdown = 0;
  const GiftRouletteCandidate* Winner = nullptr;
  std::vector<GiftRouletteCandidate> Candidates;
};

// The one roulette; null when there is none.
GiftRoulette* GetGiftRoulette();
// MyStage::ReleaseFinishedGiftRoulette: deletes a roulette that is closing on its received item.
void ReleaseFinishedGiftRoulette(MyStage& stage);
// The stage's per-update step and draw step of the roulette, while it exists.
void UpdateGiftRoulette(MyStage& stage);
void DrawGiftRoulette();
// Field message 710, while the roulette exists.
void OnGiftRouletteResult(MyStage& stage, const uint8_t* message, size_t size);
// Deletes the roulette whatever its state (tests and the stage's end).
void CloseGiftRoulette();

}  // namespace vaelmoor
