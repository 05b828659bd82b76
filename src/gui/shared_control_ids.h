#pragma once

#include <cstdint>

namespace vaelmoor {

// The ids that two windows carry alike, named once here; each window's enum refers to these so
// no number is written twice.
enum SharedControlId : uint32_t {
  // The dialog id of the event window, the event choice windows and the missions' reward window.
  kSharedEventDialogId = 24100,
  // The heading static of the join lists and the faction list, which the game clock draws.
  kSharedGameClock = 49052,
  // The close button of the battle request window and the battle match's pairs.
  kSharedBattleCloseButton = 30050,
  // The close button of the master information window and the guild benefits window.
  kSharedMasterInfoCloseButton = 71152,
};

}  // namespace vaelmoor
