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
  // What the price is paid from: the cash part, the second cash's (or the mileage's) part, and
  // the whole price.
  kCashBuyCashPart = 70030,
  kCashBuySecondPart = 70031,
  kCashBuyWholePrice = 70032,
  kCashBuyOkButton = 70010,
  kCashBuyCancelButton = 70011,
  kCashBuyNote = 70033,
  // The button drawn last, over the dialog's other controls (never in dialog 71654).
  kCashBuyTopButton = 70035,
  // The buttons of the partner portals' purchase dialogs, which do nothing.
  kCashBuyPartnerPortalButton = 70147,
  kCashBuySecondPartnerPortalButton = 70150,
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

// The cash shop's gift dialog: the cart, the buttons, the recipient's name and the note to them,
// the price split as in the purchase dialog, and the note under the cart.
enum CashGiftControlId : uint32_t {
  kCashGiftDialogId = 70100,
  kCashGiftCartList = 70101,
  kCashGiftOkButton = 70110,
  kCashGiftCancelButton = 70111,
  kCashGiftCheckButton = 70112,
  kCashGiftRecipientEdit = 70120,
  kCashGiftMessageEdit = 70121,
  kCashGiftCashPart = 70130,
  kCashGiftSecondPart = 70131,
  kCashGiftWholePrice = 70132,
  kCashGiftNote = 70034,
  // The button drawn last, over the dialog's other controls.
  kCashGiftTopButton = 70036,
};

// The cash shop's loading (web page frame) dialog and its two close buttons.
enum CashLoadingControlId : uint32_t {
  kCashLoadingDialogId = 70135,
  kCashLoadingCloseButton = 70136,
  kCashLoadingOkButton = 70137,
};

// The cash shop's limited-edition window: its buy and gift buttons, the package's contents, the
// package box, and the name, stock and shown number of the chosen package.
enum LimitedEditionControlId : uint32_t {
  kLimitedEditionDialogId = 70138,
  kLimitedEditionBuyButton = 70139,
  kLimitedEditionGiftButton = 70140,
  kLimitedEditionContentsList = 70141,
  kLimitedEditionPackageBox = 70142,
  kLimitedEditionNameStatic = 70143,
  kLimitedEditionStockStatic = 70144,
  kLimitedEditionNumberStatic = 70145,
};

// The cash shop's item search: the button that runs it (a reply button of the message box) and
// the edit box whose text it looks up. Here because ui's reply band and gui's shop port reach
// them too.
enum CashShopSearchControlId : uint32_t {
  kCashShopSearchButton = 70936,
  kCashShopSearchEdit = 70937,
};

}  // namespace vaelmoor
