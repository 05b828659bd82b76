#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The two-side field event of stages 21 to 28 of themes 10 (side 0) and 15 (side 1): its state
// from the server (message 351) and the end of the player's part, with the side's result notice
// and the move to one of its home points. One instance, in the folder's state. Main thread.
class FactionZoneEvent {
 public:
  // The fields as Reset leaves them; ResultCount starts at 0.
  FactionZoneEvent();

  // Every field back to -1 (ResultCount kept), the full interface, the display cleared.
  void Reset();
  void ClearDisplayTimers();
  // Non-zero fades the display in and shows it; zero fades it out.
  void SetShown(uint8_t shown);
  // Side -1 is the current theme's side; reason 0..2 picks the result notice.
  void Update(int32_t side, int32_t reason);
  // Loads nothing: the event has no sprites of its own.
  bool LoadSprites();

  int32_t PendingRequest = -1;
  int32_t State = -1;
  int32_t Progress = -1;
  int32_t ActionBlock = -1;
  int32_t OwnerSide = -1;
  int32_t CountdownA = -1;
  int32_t CountdownB = -1;
  int32_t ResultCount = 0;
  int32_t WarpCountdown = -1;
  uint8_t Shown = 0;
  int32_t FadeInFrames = 0;
  int32_t FadeOutFrames = 0;
  int32_t DisplayFrames[4] = {};

 private:
  void SetFullInterface();
};

// Message 351: the state (byte 16), then the side (byte 12); state 100 resets the event first.
void OnFactionZoneMessage(const uint8_t* message, size_t available);

}  // namespace vaelmoor
