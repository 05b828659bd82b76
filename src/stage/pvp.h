#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "net/thread.h"

namespace vaelmoor {

class ParticleManager;
class jSprite;

// The duel's count-down and result pictures: a worker loads them and the particle manager of
// the winner's confetti, so the frame loop never waits for the files. Restart and
// ReleaseSprites run on the main thread; the main thread reads the sprites only while Active.
class PVP final : public Thread {
 public:
  static constexpr int32_t kNoResult = -2;
  static constexpr int32_t kNoWinner = -1;

  PVP() = default;
  ~PVP() override;

  // Stops a run still held, drops the old pictures, then loads them again on a new run.
  void Restart();
  // Waits for a run in progress (so the worker never writes what is being deleted), then
  // deletes the particles and the four sprite sets and forgets the result.
  void ReleaseSprites();

  // The count-down, the fight clock or the result, from the frames left and the match's total
  // frames (40 a second); nothing until the sprites are ready.
  void Draw(int32_t remaining, int32_t total);
  // A value of 0 to 999 centred at x: kind 0 the big digits 40 px apart, kind 1 the small ones
  // 30 px apart; white with the alpha.
  void DrawNumber(int32_t kind, int32_t x, int32_t y, int32_t value, int32_t alpha, float scale);
  // The update's step after the clock went down: the fight-start sound as the preparation ends,
  // the own winner's confetti, and the end of the duel once its result has run out.
  void Step(int32_t remaining, int32_t total);

  // Set by the run after all four loads, read by the main thread before the sprites.
  std::atomic<bool> Active{false};
  // Below -1: no result yet; -1: no winner; otherwise the winner's character index.
  int32_t Mode = kNoResult;
  // Update frames the result stays up; the duel-result handler writes it.
  int32_t ResultDisplayTime = 0;
  std::unique_ptr<ParticleManager> Particles;
  std::unique_ptr<jSprite> BigDigits;    // "f_number1.spr"
  std::unique_ptr<jSprite> SmallDigits;  // "f_number2.spr"
  std::unique_ptr<jSprite> WordSprite;   // "f_state.spr"
  std::unique_ptr<jSprite> IntroSprite;  // "f_start.spr"

 protected:
  uint32_t Run() override;

 private:
  void DrawCountdown(int32_t remaining, int32_t total);
  void DrawResult(int32_t remaining);
};

// The result word's frame of "f_state.spr": 1 the own win, 2 no winner, 3 another's win.
int32_t PvpResultWordFrame(int32_t mode, int32_t own_id);

}  // namespace vaelmoor
