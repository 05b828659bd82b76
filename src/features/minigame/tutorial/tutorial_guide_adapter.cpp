#include "features/minigame/tutorial/tutorial_guide_adapter.h"

#include "features/minigame/tutorial/tutorial_guide.h"

namespace vaelmoor {

bool TutorialGuideAdapter::TutorialGuideExists() {
  return GetTutorialGuide() != nullptr;
}

void TutorialGuideAdapter::ResetTutorialGuide() {
  if (TutorialGuide* guide = GetTutorialGuide()) guide->Reset();
}

}  // namespace vaelmoor
