#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the cash purchase layout (the cash shop's purchase dialog and the three
// windows that sell a cash item outside the shop, all with one dialog id) and of the panel of
// recommended cash items beside the item service window. Here rather than beside the builders
// because gui's lists, statics and drawing, the stage's keys and reward choice and the cash shop
// reach these controls too.
enum CashBuyControlId : uint32_t {
  kCashBuyDialogId = 70000,
  // The item's rows, the choices' list, the check box (hidden outside the shop), the period
  // caption under the item and the note beside the check box.
  kCashBuyItemList = 70001,
  kCashBuyChoiceList = 70002,
  kCashBuyCheck = 70003,
  kCashBuyPeriodCaption = 70004,
  kCashBuyOkButton = 70010,
  kCashBuyCancelButton = 70011,
  kCashBuyNote = 70033,
  // The two cash balances and the price in each of them.
  kCashBuyBalanceA = 70747,
  kCashBuyBalanceB = 70748,
  kCashBuyPriceA = 70749,
  kCashBuyPriceB = 70750,
  // The recommended items: a name and a price for each of the three, their cells and their buy
  // buttons.
  kRecommendCashDialogId = 800018,
  kRecommendCashFirstName = 800019,
  kRecommendCashFirstPrice = 800020,
  kRecommendCashSecondName = 800021,
  kRecommendCashSecondPrice = 800022,
  kRecommendCashThirdName = 800023,
  kRecommendCashThirdPrice = 800024,
  kRecommendCashFirstCell = 800025,
  kRecommendCashSecondCell = 800026,
  kRecommendCashThirdCell = 800027,
  kRecommendCashFirstBuyButton = 800028,
  kRecommendCashSecondBuyButton = 800029,
  kRecommendCashThirdBuyButton = 800030,
};

}  // namespace vaelmoor
