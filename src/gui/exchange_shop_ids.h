#pragma once

#include <cstdint>

namespace vaelmoor {

// The control ids of the exchange shops an NPC opens, all of one shape: per shop its dialog,
// heading, trade and exit buttons and offers' list. The three shops that ask before they buy
// also name their question's kind, whose yes reply is kind + 1. Here rather than beside the
// builder because gui's list mouse and relayout, the stage's keys and the NPC buttons' scripts
// reach these windows too.
enum ExchangeShopControlId : uint32_t {
  // The blood seed exchange.
  kBloodSeedExchangeDialogId = 70344,
  kBloodSeedExchangeHeading = 70345,
  kBloodSeedExchangeTradeButton = 70346,
  kBloodSeedExchangeExitButton = 70347,
  kBloodSeedExchangeList = 70348,
  kBloodSeedExchangeConfirmQuestion = 70349,
  kBloodSeedExchangeConfirmYes = 70350,
  // The hell exchange.
  kHellExchangeDialogId = 70366,
  kHellExchangeHeading = 70367,
  kHellExchangeTradeButton = 70368,
  kHellExchangeExitButton = 70369,
  kHellExchangeList = 70370,
  kHellExchangeConfirmQuestion = 70371,
  kHellExchangeConfirmYes = 70372,
  // The jungsu exchange.
  kJungsuExchangeDialogId = 70373,
  kJungsuExchangeList = 70374,
  kJungsuExchangeHeading = 70375,
  kJungsuExchangeTradeButton = 70376,
  kJungsuExchangeExitButton = 70377,
  // The protection exchange.
  kProtectExchangeDialogId = 70415,
  kProtectExchangeList = 70416,
  kProtectExchangeHeading = 70417,
  kProtectExchangeTradeButton = 70418,
  kProtectExchangeExitButton = 70419,
  // The PvP point exchange.
  kPvpPointExchangeDialogId = 70425,
  kPvpPointExchangeList = 70426,
  kPvpPointExchangeHeading = 70427,
  kPvpPointExchangeTradeButton = 70428,
  kPvpPointExchangeExitButton = 70429,
  // Its second shop.
  kPvpPointExchangeSecondDialogId = 71663,
  kPvpPointExchangeSecondList = 71664,
  kPvpPointExchangeSecondHeading = 71665,
  kPvpPointExchangeSecondTradeButton = 71666,
  kPvpPointExchangeSecondExitButton = 71667,
  // The seventh event shop.
  kSeventhEventShopDialogId = 71076,
  kSeventhEventShopList = 71077,
  kSeventhEventShopHeading = 71078,
  kSeventhEventShopTradeButton = 71079,
  kSeventhEventShopExitButton = 71080,
  // Its second shop.
  kSeventhEventShopSecondDialogId = 71063,
  kSeventhEventShopSecondList = 71064,
  kSeventhEventShopSecondHeading = 71065,
  kSeventhEventShopSecondTradeButton = 71066,
  kSeventhEventShopSecondExitButton = 71067,
  // The trade shop.
  kTradeShopDialogId = 71600,
  kTradeShopTradeButton = 71601,
  kTradeShopExitButton = 71602,
  kTradeShopHeading = 71603,
  kTradeShopList = 71604,
  // Its second shop.
  kTradeShopSecondDialogId = 71091,
  kTradeShopSecondList = 71092,
  kTradeShopSecondHeading = 71093,
  kTradeShopSecondTradeButton = 71094,
  kTradeShopSecondExitButton = 71095,
  // The suyohwa trade.
  kSuyohwaTradeDialogId = 70378,
  kSuyohwaTradeHeading = 70379,
  kSuyohwaTradeTradeButton = 70380,
  kSuyohwaTradeExitButton = 70381,
  kSuyohwaTradeList = 70382,
  kSuyohwaTradeConfirmQuestion = 70383,
  kSuyohwaTradeConfirmYes = 70384,
  // The exchange shop feature's event shop (kind 8).
  kEventExchangeShopDialogId = 70420,
  kEventExchangeShopList = 70421,
  kEventExchangeShopHeading = 70422,
  kEventExchangeShopTradeButton = 70423,
  kEventExchangeShopExitButton = 70424,
  // And its shop of kinds 9 to 12.
  kExchangeShopDialogId = 70940,
  kExchangeShopList = 70941,
  kExchangeShopHeading = 70942,
  kExchangeShopTradeButton = 70943,
  kExchangeShopExitButton = 70944,
};

}  // namespace vaelmoor
