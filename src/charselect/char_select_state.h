#pragma once

#include <cstdint>

namespace vaelmoor {

class SelectScene;

// The character selection's own process-wide values. Main thread.
struct CharSelectState {
  // The scene put in place of the world scene's adapter (not owned); null for the world scene.
  SelectScene* scene = nullptr;
  // The seal animation of the list's slots: its frame 0..4 and the tick of its last advance
  // (set on first use).
  int32_t sealFrame = 0;
  uint32_t sealStamp = 0;
  bool sealStarted = false;
};
CharSelectState& GetCharSelectState();

// Advances the seal animation once 300 ms or more have passed since its last advance (frames
// 0..4, wrapping) and gives the frame to draw.
int32_t StepSealFrame(uint32_t now);
// The seal's offset from its place for a frame: (0, 0), (0, 1), (0, -1), (0, -1), (-3, -1).
void SealFrameOffset(int32_t frame, int32_t* dx, int32_t* dy);

// Puts the folder's values back to their process-start state: the state above, the selected
// server's id and name, the real services and a fresh one chapter (at the same address). The
// installed ports belong to their installers. Main thread; tests.
void ResetCharSelectState();

}  // namespace vaelmoor
