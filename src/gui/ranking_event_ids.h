#pragma once

namespace vaelmoor {

// The control ids of the ranking event window: page 1's reward lists with their two tabs, page
// 2's ranking with its two tabs, and the own score and place that message 838 writes. Here
// rather than beside the builder because gui's list and button drawing, the field's ranking
// messages and the stage's Esc reach them too.
enum RankingEventControlId {
  kRankingEventDialogId = 71624,
  kRankingEventRewardPageButton = 71625,
  kRankingEventRankingPageButton = 71626,
  kRankingEventPointRewardTab = 71627,
  kRankingEventRankRewardTab = 71628,
  kRankingEventFirstRankTab = 71629,
  kRankingEventCutLineTab = 71630,
  kRankingEventCloseButton = 71631,
  kRankingEventPointRewardList = 71632,
  kRankingEventRankRewardList = 71633,
  kRankingEventRankingList = 71634,
  kRankingEventOwnScore = 71635,
  kRankingEventOwnPlace = 71636,
};

}  // namespace vaelmoor
