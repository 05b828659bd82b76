/*
 * Turns a control id into calls on the ranking window, asking for fresh data before the views that
 * show it. The handler returns true with or without a window.
 */
#include "features/ad_raid/ad_raid_buttons_case.h"

#include "features/ad_raid/ad_raid_rank_dialog.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

void OnAdRaidRadio(AdRaidRankDialog& raid, uint32_t id) {
  switch (id) {
    case 71985:
      raid.RequestRanking(1);
      raid.Open(true);
      break;
    case 71966:
      raid.RequestRanking(1);
      raid.ShowResultTab();
      break;
    case 71967:
      raid.ShowRewardTab();
      break;
    case 71968:
      raid.ShowHelpTab();
      break;
    case 71969:
      raid.RequestRanking(1);
      raid.ShowTopRankView();
      break;
    case 71970:
      raid.RequestRanking(2);
      raid.ShowCutLineView();
      break;
    case 71971:
      raid.ShowRankRewardView();
      break;
    // Of the ids in kIds, 71972 alone is left for this branch.
    default:
      raid.ShowPointRewardView();
      break;
  }
}

}  // namespace

bool AdRaidButtonsCase::OnGuiEvent(GuiEvent& event) {
  AdRaidRankDialog* raid = AdRaidRankWindow();
  // Without the window the NPC dialog stays open and the radios do nothing.
  if (raid == nullptr) return true;
  OnAdRaidRadio(*raid, event.id);
  // The entry button sits in the NPC's dialog, which gives way to the ranking; the radios' own
  // dialog must stay open.
  if (event.id == 71985) HideOwnerDialogResetHover(event.control);
  return true;
}

}  // namespace vaelmoor
