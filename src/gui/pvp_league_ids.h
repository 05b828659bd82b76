#pragma once

#include <cstdint>

namespace vaelmoor {

// The PvP league match's two windows and the score list. Here rather than beside their builders
// because the stage's Esc key ends while either window shows.
enum PvpLeagueControlId : uint32_t {
  kPvpLeagueWaitingDialogId = 70802,
  kPvpLeagueScoreBoardId = 70811,
  kPvpLeagueScoreList = 70817,
};

}  // namespace vaelmoor
