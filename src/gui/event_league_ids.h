#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the time-limited events' and the PvP league's windows: three more exchange
// shops, the league's battle record, the Yut Nori board with its rule sheet and the
// stone-donation choice. Here rather than beside the builders because gui's drawing and buttons,
// the yut game, the gt_ event's result and the stage reach them too.
enum EventLeagueControlId : uint32_t {
  // The shops: the list, its heading, and the trade and exit buttons.
  kPvpPointThirdDialogId = 70919,
  kPvpPointThirdList = 70920,
  kPvpPointThirdHeading = 70921,
  kPvpPointThirdTradeButton = 70922,
  kPvpPointThirdExitButton = 70923,
  kTradeShopThirdDialogId = 71637,
  kTradeShopThirdTradeButton = 71638,
  kTradeShopThirdExitButton = 71639,
  kTradeShopThirdHeading = 71640,
  kTradeShopThirdList = 71641,
  kTradeShopFourthDialogId = 71670,
  kTradeShopFourthTradeButton = 71671,
  kTradeShopFourthExitButton = 71672,
  kTradeShopFourthHeading = 71673,
  kTradeShopFourthList = 71674,
  // The league's battle record (the gt_ event's result board).
  kLeagueBattleRecordDialogId = 71102,
  kLeagueBattleRecordList = 71103,
  kLeagueBattleRecordCloseButton = 71104,
  // The Yut Nori board: start, exit, throw, OK and rule buttons, and the four numbers and names
  // the game writes.
  kYutNoriBoardDialogId = 71642,
  kYutNoriStartButton = 71643,
  kYutNoriExitButton = 71644,
  kYutNoriThrowButton = 71645,
  kYutNoriServerCount = 71646,
  kYutNoriStickCount = 71647,
  kYutNoriResultNumber = 71648,
  kYutNoriResultName = 71649,
  kYutNoriOkButton = 71650,
  kYutNoriRuleButton = 71651,
  kYutNoriRuleDialogId = 71652,
  kYutNoriRuleOkButton = 71653,
  // The stone donation: two text buttons and the close button.
  kDonateStoneDialogId = 71668,
  kDonateStoneFirstButton = 49402,
  kDonateStoneSecondButton = 49403,
  kDonateStoneCloseButton = 71669,
};

}  // namespace vaelmoor
