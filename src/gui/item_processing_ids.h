#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the item processing windows, one enum per window. Here rather than beside
// the builders because gui's statics, scroll bars, routing and drops, the stage's keys and the
// own state's services reach these windows too.

// The enchant repair: its help line, its note, the item cell and the OK and no buttons.
enum EnchantRepairControlId : uint32_t {
  kEnchantRepairDialogId = 70409,
  kEnchantRepairHelp = 70410,
  kEnchantRepairNote = 70411,
  kEnchantRepairCell = 70412,
  kEnchantRepairOkButton = 70413,
  kEnchantRepairNoButton = 70414,
};

// The control ids of the Torva mixture window: its two texts, the start, cancel and out buttons
// (the close button carries the out button's id), the two mode boxes, the two material cells,
// the additive cell and the result cell.
enum TorvaMixtureControlId {
  kTorvaMixtureDialogId = 70385,
  kTorvaMixtureText = 70386,
  kTorvaMixtureHint = 70387,
  kTorvaMixtureStartButton = 70388,
  kTorvaMixtureCancelButton = 70389,
  kTorvaMixtureOutButton = 70390,
  kTorvaMixtureMode0Check = 70391,
  kTorvaMixtureMode1Check = 70392,
  kTorvaMixtureFirstCell = 70393,
  kTorvaMixtureAdditiveCell = 70394,
  kTorvaMixtureSecondCell = 70395,
  kTorvaMixtureResultCell = 70396,
};

// The NPC's number entry: its opener makes its controls.
enum NpcNumberEntryControlId : uint32_t {
  kNpcNumberEntryDialogId = 70476,
};

// The cash storage with its gift box: the two tabs, the refresh button and one grid per tab in
// one place.
enum CashStorageControlId : uint32_t {
  kCashStorageDialogId = 70563,
  kCashStorageGiftList = 70564,
  kCashStorageList = 73950,
  kCashStorageTab = 73951,
  kCashStorageGiftTab = 73952,
  kCashStorageRefreshButton = 73953,
};

// The high-grade mix result: its eight texts, four rows of a white left and a red right one.
enum HighMixResultControlId : uint32_t {
  kHighMixResultDialogId = 19019,
  kHighMixResultRow0Left = 19020,
  kHighMixResultRow0Right = 19021,
  kHighMixResultRow2Left = 19022,
  kHighMixResultRow2Right = 19023,
  kHighMixResultRow3Left = 19024,
  kHighMixResultRow3Right = 19025,
  kHighMixResultRow1Left = 19026,
  kHighMixResultRow1Right = 19027,
  // The eight texts' ids run from the first to the last.
  kHighMixResultFirstText = 19020,
  kHighMixResultLastText = 19027,
};

}  // namespace vaelmoor
