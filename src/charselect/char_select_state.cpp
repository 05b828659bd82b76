/*
 * Keeps the selection's shared state in one function-local object and steps the seal animation
 * from the caller's clock.
 */
#include "charselect/char_select_state.h"

#include "charselect/channel_table.h"
#include "charselect/my_char_select.h"

namespace vaelmoor {

CharSelectState& GetCharSelectState() {
  static CharSelectState state;
  return state;
}

int32_t StepSealFrame(uint32_t now) {
  CharSelectState& state = GetCharSelectState();
  if (!state.sealStarted) {
    state.sealStarted = true;
    state.sealStamp = now;
  }
  // Unsigned subtraction survives the tick counter's wrap: stamp 0xFFFFFF00 and now 0x40 give 320,
  // so the frame advances, by one however long the gap.
  if (now - state.sealStamp >= 300) {
    state.sealStamp = now;
    state.sealFrame = state.sealFrame >= 4 ? 0 : state.sealFrame + 1;
  }
  return state.sealFrame;
}

void SealFrameOffset(int32_t frame, int32_t* dx, int32_t* dy) {
  *dx = frame == 4 ? -3 : 0;
  *dy = frame == 0 ? 0 : frame == 1 ? 1 : -1;
}

void ResetCharSelectState() {
  GetCharSelectState() = {};
  SelectedServerId = 0;
  CurrentServerName.clear();
  RenewMyCharSelect();
}

}  // namespace vaelmoor
