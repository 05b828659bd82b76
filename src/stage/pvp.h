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
};

}  // namespace vaelmoor
