#pragma once

#include <array>
#include <cstdint>

#include "gamedata/item_data.h"

namespace vaelmoor {

// The practice bag the tutorial's inventory window shows instead of the own bag: five pockets of
// 72 records and the cell the player holds (value above 0 while one is held).
struct PracticeBag {
  std::array<std::array<ItemData, 72>, 5> pockets{};
  int32_t heldValue = -1;
  uint8_t heldPocket = 255;
  int8_t heldCell = -1;
};

// The tutorial guide object (TutorialGuide) as the tutorial's leave reply, the quick-slot bar
// and the stage's HUD and preview ask it: whether it runs (the PvP-event icons hide while it
// does), its reset when the player leaves the tutorial, and the content
// of its practice quick slot 0..23 (-1 empty), and a copy of its practice bag for the tutorial
// inventory's grid. Main thread.
// Implemented by: features/
class TutorialGuidePort {
 public:
  virtual ~TutorialGuidePort() = default;
  virtual bool TutorialGuideExists() = 0;
  virtual void ResetTutorialGuide() = 0;
  virtual int32_t PracticeQuickSlot(int32_t index) = 0;
  // False, with `out` untouched, while no guide exists.
  virtual bool CopyPracticeBag(PracticeBag& out) = 0;
};

// No guide yet: the tutorial cannot be left this way.
class NullTutorialGuidePort final : public TutorialGuidePort {
 public:
  bool TutorialGuideExists() override { return false; }
  void ResetTutorialGuide() override {}
  int32_t PracticeQuickSlot(int32_t) override { return -1; }
  bool CopyPracticeBag(PracticeBag&) override { return false; }
};

// Not owned; null restores the null port.
void SetTutorialGuidePort(TutorialGuidePort* port);
TutorialGuidePort& GetTutorialGuidePort();

}  // namespace vaelmoor
