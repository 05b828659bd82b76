/*
 * Holds the item service window's one shared state, built on first use, and hands out references
 * into it, so a change made through them is seen everywhere.
 */
#include "ui/events/captions_state.h"

#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"

namespace vaelmoor {

CaptionsState& GetCaptionsState() {
  static CaptionsState state;
  return state;
}

void ResetCaptionsState() {
  GetCaptionsState() = {};
}

ModeWorkRecord& ModeWork(uint32_t modeId) {
  // Mode 500061 shares the record of 500009, and 500006 that of 500005; an id outside 500000 to
  // 500087 gets record 0.
  if (modeId == 500061) modeId = 500009;
  if (modeId == 500006) modeId = 500005;
  const uint32_t n = modeId >= 500000 && modeId <= 500087 ? modeId - 500000 : 0;
  return GetCaptionsState().modeWorks[n];
}

void ReleaseOpenEffect() {
  CaptionsState& st = GetCaptionsState();
  st.OpenEffectMotionSet.reset();
  st.OpenEffectSprite.reset();
}

void SetItemWorkInProgress() {
  if (g_pMyInfoState != nullptr) g_pMyInfoState->Display().service.serviceBusy = 1;
}

}  // namespace vaelmoor
