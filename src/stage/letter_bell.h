#pragma once

// The letter bell: the screen object that flies down to the chat bar when a letter arrives,
// rings there and waits until pressed. The object belongs to the start-up preload (the scene's
// `BellLetter`); these steps only drive it. Its second byte (`active`) is the running flag, its
// third (`kindFlag`) the arrival-sound flag; its shown byte (`visible`) is what the press and
// the draw read.

#include <cstdint>

namespace vaelmoor {

class jObject;

// Where the bell waits: above the chat bar, read from the screen height at each use.
constexpr float kLetterBellRestX = 312.0f;
constexpr int32_t kLetterBellRestAboveBottom = 35;
// The flight starts this far right of the screen's left edge minus the screen height, at y 0.
constexpr int32_t kLetterBellStartX = 347;
constexpr float kLetterBellSpeed = 48.0f;
// The arrival sound plays the first time the flight is this close to its target.
constexpr float kLetterBellSoundDistance = 600.0f;
constexpr int32_t kLetterBellSoundId = 464;
constexpr const char* kLetterBellSound = "sound/ETC/paperarrive.wav";

// The three motions of "BellLetter.mot".
enum LetterBellMotion : int32_t {
  kLetterBellFlying = 0,
  kLetterBellRinging = 1,
  kLetterBellResting = 2,
};

// Restarts the flight; nothing without the object.
void StartLetterBell(jObject* bell);
// One frame of the bell while its running flag is 1.
void UpdateLetterBell(jObject* bell);
// Stops and hides it when the character leaves the stage.
void StopLetterBell(jObject* bell);
// Draws the bell in screen pixels while it runs and is shown.
void DrawLetterBell(jObject* bell);
// A left press at (x, y) on the shown bell: hides it, asks the messenger for the received
// letters, opens the letter window through the info window's messenger button when it is
// hidden and puts it on its first page. False, with nothing done, when the press misses or the
// bell is hidden or missing. The caller checks the cash shop and the inventory dialogs.
bool PressLetterBell(jObject* bell, int32_t x, int32_t y);

}  // namespace vaelmoor
