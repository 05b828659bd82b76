#pragma once

#include <cstdint>

namespace vaelmoor {

// The tutorial guide object (TutorialGuide) as the tutorial's leave reply, the quick-slot bar
// and the stage's HUD and preview ask it: whether it runs (the PvP-event icons hide while it
// does), its reset when the player leaves the tutorial, and the content
// of its practice quick slot 0..23 (-1 empty). Main thread.
// Implemented by: features/
class TutorialGuidePort {
 public:
  virtual ~TutorialGuidePort() = default;
  virtual bool TutorialGuideExists() = 0;
  virtual void ResetTutorialGuide() = 0;
  virtual int32_t PracticeQuickSlot(int32_t index) = 0;
};

// No guide yet: the tutorial cannot be left this way.
class NullTutorialGuidePort final : public TutorialGuidePort {
 public:
  bool TutorialGuideExists() override { return false; }
  void ResetTutorialGuide() override {}
  int32_t PracticeQuickSlot(int32_t) override { return -1; }
};

// Not owned; null restores the null port.
void SetTutorialGuidePort(TutorialGuidePort* port);
TutorialGuidePort& GetTutorialGuidePort();

}  // namespace vaelmoor
