#pragma once

#include <array>
#include <cstdint>

#include "stage/tutorial_guide_port.h"

namespace vaelmoor::test {

// Answers whether the guide runs, its practice slots and player bytes as set, and counts the
// resets. Installs
// itself while it lives.
class TutorialGuidePortFake final : public TutorialGuidePort {
 public:
  TutorialGuidePortFake() { SetTutorialGuidePort(this); }
  ~TutorialGuidePortFake() override { SetTutorialGuidePort(nullptr); }
  TutorialGuidePortFake(const TutorialGuidePortFake&) = delete;
  TutorialGuidePortFake& operator=(const TutorialGuidePortFake&) = delete;

  bool TutorialGuideExists() override { return runs; }
  void ResetTutorialGuide() override { ++resets; }
  int32_t PracticeQuickSlot(int32_t index) override {
    return index >= 0 && index < 24 ? slots[static_cast<size_t>(index)] : -1;
  }
  bool CopyPracticeBag(PracticeBag& out) override {
    if (!runs) return false;
    out = bag;
    return true;
  }

  uint8_t PlayerLock() override { return runs ? playerLock : 0; }
  uint8_t PlayerMirror() override { return runs ? playerMirror : 0; }

  bool runs = false;
  uint8_t playerLock = 0;
  uint8_t playerMirror = 0;
  int resets = 0;
  PracticeBag bag;
  std::array<int32_t, 24> slots = [] {
    std::array<int32_t, 24> empty{};
    empty.fill(-1);
    return empty;
  }();
};

}  // namespace vaelmoor::test
