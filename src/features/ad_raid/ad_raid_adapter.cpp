/*
 * Forwards each port call to the ranking window, looking it up anew every time, so no pointer
 * outlives the window. Without a window Exists answers false and the other calls do nothing.
 */
#include "features/ad_raid/ad_raid_adapter.h"

#include "features/ad_raid/ad_raid_rank_dialog.h"

namespace vaelmoor {
namespace {

// The step is a template argument and must take no parameters. RequestRanking and Open each need
// one, so they repeat the lookup themselves.
template <void (AdRaidRankDialog::*Step)()>
void OnAdRaidWindow() {
  if (AdRaidRankDialog* window = AdRaidRankWindow()) (window->*Step)();
}

}  // namespace

bool AdRaidAdapter::Exists() {
  return AdRaidRankWindow() != nullptr;
}
void AdRaidAdapter::RequestRanking(int32_t request) {
  if (AdRaidRankDialog* window = AdRaidRankWindow()) window->RequestRanking(request);
}
void AdRaidAdapter::Open(bool show) {
  if (AdRaidRankDialog* window = AdRaidRankWindow()) window->Open(show);
}
void AdRaidAdapter::ShowResultTab() {
  OnAdRaidWindow<&AdRaidRankDialog::ShowResultTab>();
}
void AdRaidAdapter::ShowRewardTab() {
  OnAdRaidWindow<&AdRaidRankDialog::ShowRewardTab>();
}
void AdRaidAdapter::ShowHelpTab() {
  OnAdRaidWindow<&AdRaidRankDialog::ShowHelpTab>();
}
void AdRaidAdapter::ShowTopRankView() {
  OnAdRaidWindow<&AdRaidRankDialog::ShowTopRankView>();
}
void AdRaidAdapter::ShowCutLineView() {
  OnAdRaidWindow<&AdRaidRankDialog::ShowCutLineView>();
}
void AdRaidAdapter::ShowRankRewardView() {
  OnAdRaidWindow<&AdRaidRankDialog::ShowRankRewardView>();
}
void AdRaidAdapter::ShowPointRewardView() {
  OnAdRaidWindow<&AdRaidRankDialog::ShowPointRewardView>();
}

}  // namespace vaelmoor
