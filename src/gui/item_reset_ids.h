#pragma once

#include "gui/shared_control_ids.h"

namespace vaelmoor {

// The item-reset windows name their ids here rather than beside the builders because gui's
// re-layout reaches them too.

// The control ids of the item-reset windows: each dialog, then its controls. The two enchant
// windows and the soul window share one layout (explanation, OK, cancel, item slot).
enum ItemResetControlId {
  kEnchantInitDialogId = 70200,
  kEnchantInitExplanation = 70201,
  kEnchantInitOkButton = 70203,
  kEnchantInitCancelButton = 70204,
  kEnchantInitSlot = 70206,
  kEnchantInit2DialogId = 70210,
  kEnchantInit2Explanation = 70211,
  kEnchantInit2OkButton = 70213,
  kEnchantInit2CancelButton = 70214,
  kEnchantInit2Slot = 70216,
  kSoulInitDialogId = 70434,
  kSoulInitExplanation = 70435,
  kSoulInitOkButton = 70437,
  kSoulInitCancelButton = 70438,
  kSoulInitSlot = 70440,
  // The faction list: the game clock's line (the join lists carry the same id), the factions'
  // list, and add and cancel, made again each time it shows.
  kFactionListDialogId = 70327,
  kFactionListClock = kSharedGameClock,
  kFactionListList = 49051,
  kFactionListAddButton = 70328,
  kFactionListCancelButton = 70329,
  // The chestnut window: its explanation, start and cancel, and its two slots.
  kChestnutDialogId = 70300,
  kChestnutExplanation = 70301,
  kChestnutStartButton = 70303,
  kChestnutCancelButton = 70304,
  kChestnutFirstSlot = 70305,
  kChestnutSecondSlot = 70306,
};

}  // namespace vaelmoor
