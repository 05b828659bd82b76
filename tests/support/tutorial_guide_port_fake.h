#pragma once

#include "ui/tutorial_guide_port.h"

namespace vaelmoor::test {

// Answers whether the guide runs as set and counts the resets. Installs itself while it lives.
class TutorialGuidePortFake final : public TutorialGuidePort {
 public:
  TutorialGuidePortFake() { SetTutorialGuidePort(this); }
  ~TutorialGuidePortFake() override { SetTutorialGuidePort(nullptr); }
  TutorialGuidePortFake(const TutorialGuidePortFake&) = delete;
  TutorialGuidePortFake& operator=(const TutorialGuidePortFake&) = delete;

  bool TutorialGuideExists() override { return runs; }
  void ResetTutorialGuide() override { ++resets; }

  bool runs = false;
  int resets = 0;
};

}  // namespace vaelmoor::test
