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
// and the stage's HUD, preview and keys ask it: whether it runs (the PvP-event icons hide while
// it does), its reset when the player leaves the tutorial, the content of its practice quick
// slot 0..23 (-1 empty), a copy of its practice bag for the tutorial inventory's grid, and its
// player lock and mirror bytes. Main thread.
// Implemented by: features/
class TutorialGuidePort {
 public:
  virtual ~TutorialGuidePort() = default;
  virtual bool TutorialGuideExists() = 0;
  virtual void ResetTutorialGuide() = 0;
  virtual int32_t PracticeQuickSlot(int32_t index) = 0;
  // False, with `out` untouched, while no guide exists.
  virtual bool CopyPracticeBag(PracticeBag& out) = 0;
  // The guide's player lock (the character does not move, the keys leave it standing) and its
  // mirror byte (walking reversed); 0 without a guide.
  virtual uint8_t PlayerLock() = 0;
  virtual uint8_t PlayerMirror() = 0;
};

// No guide yet: the tutorial cannot be left this way.
class NullTutorialGuidePort final : public TutorialGuidePort {
 public:
  bool TutorialGuideExists() override { return false; }
  void ResetTutorialGuide() override {}
  int32_t PracticeQuickSlot(int32_t) override { return -1; }
  bool CopyPracticeBag(PracticeBag&) override { return false; }
  uint8_t PlayerLock() override { return 0; }
  uint8_t PlayerMirror() override { return 0; }
};

// Not owned; null restores the null port.
void SetTutorialGuidePort(TutorialGuidePort* port);
TutorialGuidePort& GetTutorialGuidePort();

}  // namespace vaelmoor
