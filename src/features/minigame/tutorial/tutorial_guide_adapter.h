#pragma once

#include "stage/tutorial_guide_port.h"

namespace vaelmoor {

// The stage's tutorial guide as the tutorial's leave reply reaches it.
class TutorialGuideAdapter final : public TutorialGuidePort {
 public:
  bool TutorialGuideExists() override;
  void ResetTutorialGuide() override;
  int32_t PracticeQuickSlot(int32_t index) override;
  bool CopyPracticeBag(PracticeBag& out) override;
  uint8_t PlayerLock() override;
  uint8_t PlayerMirror() override;
};

}  // namespace vaelmoor
