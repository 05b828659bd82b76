#pragma once

namespace vaelmoor {

// The auction's windows name their ids here rather than beside the builders because gui's
// combo boxes and edit boxes and the field's listing answers reach them too.

// The control ids of the auction's three windows. The close button, the two tabs and the money
// figure carry one id in each window that has them; the sell window's bag tabs and grid are the
// inventory's (kInventoryPocket1Tab, kInventoryGrid).
enum AuctionControlId {
  kAuctionBuyTab = 70690,
  kAuctionSellTab = 70691,
  kAuctionMoney = 70693,
  kAuctionCloseButton = 70711,
  // The buy window: the search fields, the category combos, the result list with its sort
  // headers and page buttons.
  kAuctionBuyDialogId = 70692,
  kAuctionBuyNameEdit = 70694,
  kAuctionBuyMinLevelEdit = 70695,
  kAuctionBuyMaxLevelEdit = 70696,
  kAuctionBuyMinPriceEdit = 70697,
  kAuctionBuyMaxPriceEdit = 70698,
  kAuctionBuyGroupCombo = 70699,
  kAuctionBuySubGroupCombo = 70700,
  kAuctionBuySearchButton = 70701,
  kAuctionBuyButton = 70702,
  kAuctionBuyList = 70703,
  kAuctionBuyNameSortButton = 70704,
  kAuctionBuyLevelSortButton = 70705,
  kAuctionBuyPriceSortButton = 70706,
  kAuctionBuyTimeSortButton = 70707,
  kAuctionBuyPageRightButton = 70708,
  kAuctionBuyPageLeftButton = 70709,
  kAuctionBuyPage = 70710,
  // The buy question and its yes.
  kAuctionBuyQuestion = 70751,
  kAuctionBuyYesButton = 70752,
  // The sell window: the item cell and price, the five paid options (combo, buy button, state
  // label), the registered items' list with its sort headers and page buttons.
  kAuctionSellDialogId = 70712,
  kAuctionSellButton = 70719,
  kAuctionSellList = 70720,
  kAuctionSellCell = 70721,
  kAuctionSellPriceEdit = 70722,
  kAuctionSellFee = 70723,
  kAuctionPeriodCombo = 70724,
  kAuctionPeriodBuyButton = 70725,
  kAuctionColourCombo = 70726,
  kAuctionColourBuyButton = 70727,
  kAuctionMaxCountCombo = 70728,
  kAuctionMaxCountBuyButton = 70729,
  kAuctionFirstPlaceCombo = 70730,
  kAuctionFirstPlaceBuyButton = 70731,
  kAuctionHighlightCombo = 70732,
  kAuctionHighlightBuyButton = 70733,
  kAuctionSellNameSortButton = 70734,
  kAuctionSellLevelSortButton = 70735,
  kAuctionSellPriceSortButton = 70736,
  kAuctionSellTimeSortButton = 70737,
  kAuctionSellPage = 70738,
  kAuctionTakeBackButton = 70739,
  kAuctionSellPageRightButton = 70740,
  kAuctionSellPageLeftButton = 70741,
  // The state labels of the five options, in the combos' order.
  kAuctionFirstOptionLabel = 70742,
  kAuctionLastOptionLabel = 70746,
  kAuctionTicket = 70878,
  // The register question and its yes.
  kAuctionRegisterQuestion = 70753,
  kAuctionRegisterYesButton = 70754,
  // The item search window: its fields and category, the result list with its sort headers,
  // page buttons and the search and row buttons.
  kAuctionSearchDialogId = 70773,
  kAuctionSearchNameEdit = 70774,
  kAuctionSearchMinLevelEdit = 70775,
  kAuctionSearchMaxLevelEdit = 70776,
  kAuctionSearchMinPriceEdit = 70777,
  kAuctionSearchMaxPriceEdit = 70778,
  kAuctionSearchGroupCombo = 70779,
  kAuctionSearchPageRightButton = 70780,
  kAuctionSearchPageLeftButton = 70781,
  kAuctionSearchPage = 70782,
  kAuctionSearchRowButton = 70783,
  kAuctionSearchButton = 70784,
  kAuctionSearchList = 70786,
  kAuctionSearchNameSortButton = 70787,
  kAuctionSearchLevelSortButton = 70788,
  kAuctionSearchPriceSortButton = 70789,
  kAuctionSearchSellerSortButton = 70790,
  // The questions that show the window, register a pocket-3 item and act on a row, with their
  // yes buttons.
  kAuctionShowSearchQuestion = 70791,
  kAuctionShowSearchYesButton = 70792,
  kAuctionSearchRegisterQuestion = 70793,
  kAuctionSearchRegisterYesButton = 70794,
  kAuctionSearchRowQuestion = 70795,
  kAuctionSearchRowYesButton = 70796,
  // The state labels of the colour, count and first-place options, between the first and last.
  kAuctionColourOptionLabel = 70743,
  kAuctionMaxCountOptionLabel = 70744,
  kAuctionFirstPlaceOptionLabel = 70745,
};

}  // namespace vaelmoor
