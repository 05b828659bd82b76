/*
 * Keeps the item service window's single set of values and finds the flags and counters that a
 * mode's work runs on. ModeWork first folds shared modes together, then binds references to the
 * own state's animation or, where there is none, to the records kept here. Writes through that
 * view, such as those of ClearModeWork, change the live values.
 */
#include "ui/inventory/captions_state.h"

#include "state/item_service_state.h"
#include "state/my_info_state.h"
#include "state/own_display.h"

namespace vaelmoor {

CaptionsState& GetCaptionsState() {
  static CaptionsState state;
  return state;
}

void ResetCaptionsState() {
  // Assigning a fresh state frees the sprites and the motion set it owned. The object itself stays
  // in place, so references to it remain valid.
  GetCaptionsState() = {};
}

namespace {

uint32_t SharedMode(uint32_t modeId) {
  if (modeId == 500061) return 500009;
  if (modeId == 500006) return 500005;
  return modeId;
}

// The own state's animation that runs a mode's work and sends its request, where it has one.
ServiceAnimation* StateAnimation(uint32_t modeId) {
  if (g_pMyInfoState == nullptr) return nullptr;
  ItemServiceState& s = g_pMyInfoState->Display().service;
  switch (modeId) {
    case 500001:
      return &s.request370;
    case 500005:
      return &s.request301;
    case 500007:
      return &s.request130;
    case 500008:
      return &s.request630;
    case 500009:
      return &s.request625;
    case 500010:
      return &s.request628;
    case 500011:
      return &s.request629;
    case 500014:
      return &s.request568;
    case 500016:
      return &s.request584;
    case 500030:
      return &s.request686;
    case 500044:
      return &s.request729;
    case 500057:
      return &s.request740;
    default:
      return nullptr;
  }
}

}  // namespace

ModeWorkView ModeWork(uint32_t modeId) {
  modeId = SharedMode(modeId);
  // Ids outside 500000 to 500087 fall back to entry 0, which keeps the index inside the 88
  // entries.
  const uint32_t n = modeId >= 500000 && modeId <= 500087 ? modeId - 500000 : 0;
  CaptionsState& st = GetCaptionsState();
  ServiceAnimation* a = StateAnimation(modeId);
  if (a == nullptr) a = &st.modeAnimations[n];
  ModeWorkRecord& own = st.modeWorks[n];
  // The seance trade's request (584) marks itself sent until the answer resets the display.
  uint8_t& second = modeId == 500016 && g_pMyInfoState != nullptr
                        ? g_pMyInfoState->Display().service.request584Sent
                        : own.second;
  // The view holds references, so it must not be kept beyond the life of the own state it may
  // point into.
  return {a->start, a->frame, second, own};
}

void ClearModeWork(uint32_t modeId) {
  ModeWorkView work = ModeWork(modeId);
  work.running = 0;
  work.ticks = 0;
  work.second = 0;
  // Also clears the record's own second flag, which for mode 500016 can differ from the one
  // cleared above.
  work.own = {};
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
