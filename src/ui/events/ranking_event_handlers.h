#pragma once

#include <cstdint>

namespace vaelmoor {

// The ranking event dialog 71624: page 1 shows the rewards of the ranking event table in two
// tabs (71627 group 100 in list 71632, 71628 group 200 in list 71633), page 2 the ranking (list
// 71634 with its tabs 71629 and 71630, filled by the answer to message 839). Main thread.

// The dialog's page value: 0 on page 1, 2 on page 2.
inline constexpr int32_t kRankingPageValue = 1;

// The NPC dialog's 49351: page 1 on its first reward tab with the group-100 rewards listed once,
// then the event's data asked for (837).
void OpenRankingEventDialog();
// 71626: to page 2, asking for the first ranking page.
void OnRankingEventOpen();
// 71629, 71630: the ranking page 1 or 2 asked again.
void OnRankingPage1();
void OnRankingPage2();
// 71625: back to page 1 on the first tab; the page-2 list is emptied, nothing is sent.
void OnRankingEventPageOne();
// 71627, 71628: the reward tab of group 100 or 200.
void OnRankingEventRewardTab1();
void OnRankingEventRewardTab2();

}  // namespace vaelmoor
