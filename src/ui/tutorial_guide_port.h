#pragma once

namespace vaelmoor {

// The tutorial guide object (TutorialGuide) as the tutorial's leave reply asks it: whether it
// runs, and its reset when the player leaves the tutorial. Main thread.
// Implemented by: features/
class TutorialGuidePort {
 public:
  virtual ~TutorialGuidePort() = default;
  virtual bool TutorialGuideExists() = 0;
  virtual void ResetTutorialGuide() = 0;
};

// No guide yet: the tutorial cannot be left this way.
class NullTutorialGuidePort final : public TutorialGuidePort {
 public:
  bool TutorialGuideExists() override { return false; }
  void ResetTutorialGuide() override {}
};

// Not owned; null restores the null port.
void SetTutorialGuidePort(TutorialGuidePort* port);
TutorialGuidePort& GetTutorialGuidePort();

}  // namespace vaelmoor
