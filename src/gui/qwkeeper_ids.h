#pragma once

#include <cstdint>

namespace vaelmoor {

// The QWKeeper game's three windows and their controls.
// Here rather than beside the game because ui's cases and statics and the stage's chat line
// reach these windows too.
enum QWKeeperControlId : uint32_t {
  // The 1P window.
  kKeeperOnePlayerWindow = 29249,
  kKeeperOnePlayerExit = 29250,
  kKeeperOnePlayerTricks = 29251,
  kKeeperOnePlayerPanel = 29252,
  kKeeperOnePlayerGauge = 29253,
  kKeeperOnePlayerBoard = 29254,
  kKeeperOnePlayerValue0 = 29255,
  kKeeperOnePlayerValue1 = 29256,
  kKeeperOnePlayerValue2 = 29257,
  kKeeperOnePlayerSoulItem = 29258,
  kKeeperList1 = 29260,
  kKeeperOnePlayerStart = 29261,
  // The 2P window.
  kKeeperTwoPlayerWindow = 29262,
  kKeeperTwoPlayerExit = 29263,
  kKeeperTricksA = 29264,
  kKeeperTricksB = 29265,
  kKeeperTrickPictureA = 29266,
  kKeeperTrickPictureB = 29267,
  kKeeperGaugeA = 29268,
  kKeeperGaugeB = 29269,
  kKeeperBoardA = 29270,
  kKeeperBoardB = 29271,
  kKeeperValue0A = 29272,
  kKeeperValue0B = 29273,
  kKeeperValue1A = 29274,
  kKeeperValue1B = 29275,
  kKeeperValue2A = 29276,
  kKeeperValue2B = 29277,
  kKeeperSoulCounterA = 29278,
  kKeeperSoulCounterB = 29279,
  kKeeperTwoPlayerStart = 29280,
  kKeeperTwoPlayerReady = 29281,
  kKeeperChatLine = 29282,
  kKeeperList2 = 29283,
  kKeeperGetOut = 29286,
  // The ranking window.
  kKeeperRankingWindow = 29287,
  kKeeperRankingToday = 29288,
  kKeeperRankingTotal = 29289,
  kKeeperRankingRequest = 29290,
  kKeeperRankingClose = 29292,
  kKeeperRankingTodayList = 29293,
  kKeeperRankingTotalList = 29294,
  kKeeperRankingOwnEntry = 29295,
};

}  // namespace vaelmoor
