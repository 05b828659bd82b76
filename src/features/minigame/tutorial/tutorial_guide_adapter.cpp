/*
 * Answers the stage's questions about the tutorial by looking the guide up on every call, so no
 * pointer is kept across a map change that deletes it. Without a guide the answers are false, 0 or
 * -1, and a reset does nothing.
 */
#include "features/minigame/tutorial/tutorial_guide_adapter.h"

#include "features/minigame/tutorial/tutorial_guide.h"

namespace vaelmoor {

bool TutorialGuideAdapter::TutorialGuideExists() {
  return GetTutorialGuide() != nullptr;
}

void TutorialGuideAdapter::ResetTutorialGuide() {
  if (TutorialGuide* guide = GetTutorialGuide()) guide->Reset();
}

int32_t TutorialGuideAdapter::PracticeQuickSlot(int32_t index) {
  const TutorialGuide* guide = GetTutorialGuide();
  // An empty slot also holds -1, so the caller cannot tell it from a bad index or an absent guide.
  if (guide == nullptr || index < 0 || index >= kTutorialQuickSlots) return -1;
  return guide->practiceQuickSlots[static_cast<size_t>(index)].contentId;
}

bool TutorialGuideAdapter::CopyPracticeBag(PracticeBag& out) {
  const TutorialGuide* guide = GetTutorialGuide();
  // On false the caller's bag is left untouched.
  if (guide == nullptr) return false;
  out.pockets = guide->practicePockets;
  out.heldValue = guide->cellMark;
  out.heldPocket = guide->markedPocket;
  out.heldCell = guide->markedCell;
  return true;
}

uint8_t TutorialGuideAdapter::PlayerLock() {
  const TutorialGuide* guide = GetTutorialGuide();
  return guide != nullptr ? guide->playerLock : 0;
}

uint8_t TutorialGuideAdapter::PlayerMirror() {
  const TutorialGuide* guide = GetTutorialGuide();
  return guide != nullptr ? guide->playerMirror : 0;
}

}  // namespace vaelmoor
