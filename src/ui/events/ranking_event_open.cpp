/*
 * Puts the ranking event window into its starting state and asks the server for the event's data.
 * Both reward lists are emptied, the window is shown, page 1 is laid out with its first reward tab
 * checked, and the group-100 rows are read from the loaded table. Message 837 goes out last, so
 * the rewards do not wait for an answer.
 */
#include "ui/events/ranking_event_open.h"

#include <cstdint>

#include "field/field_server.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "gui/ranking_event_ids.h"
#include "tables/table_catalogue.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int16_t kFirstRewardGroup = 100;
// The window's page value (0: page 1) lies in its first game value.
constexpr size_t kRankingPageValue = 0;

void ShowRankingControl(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown;
}

void CheckRankingRadio(CGUIDialog& d, uint32_t id, bool checked) {
  if (CGUIRadioButton* radio = d.GetRadioButton(id)) radio->SetChecked(checked ? 1 : 0, 0, 0);
}

void ApplyPageOneLayout(CGUIDialog& d) {
  d.gameValues[kRankingPageValue] = 0;
  ShowRankingControl(d, kRankingEventRankingPageButton, 1);
  for (uint32_t id : {kRankingEventFirstRankTab, kRankingEventCutLineTab,
                      kRankingEventRankRewardList, kRankingEventRankingList})
    ShowRankingControl(d, id, 0);
  for (uint32_t id :
       {kRankingEventPointRewardList, kRankingEventPointRewardTab, kRankingEventRankRewardTab})
    ShowRankingControl(d, id, 1);
  CheckRankingRadio(d, kRankingEventPointRewardTab, true);
  CheckRankingRadio(d, kRankingEventRankRewardTab, false);
}

// Every table row of the reward group, by its position in the walk.
void AddRewardGroupRows(CGUIListBoxMCol& list, int16_t group) {
  // Without the table the list stays empty; the window still opens and 837 is still sent.
  if (g_pRankingEventTbl == nullptr) return;
  // The index counts skipped rows too, so it names a table position and not a list line: with
  // groups 100, 200, 100 the two group-100 rows get 0 and 2.
  uint32_t index = 0;
  for (const auto& entry : g_pRankingEventTbl->Records()) {
    const TB_RANKINGEVENT* record = entry.second;
    if (record != nullptr && record->value == group)
      list.AddRewardLine(index, reinterpret_cast<const uint8_t*>(record));
    ++index;
  }
}

}  // namespace

void OpenRankingEventDialog() {
  CGUIDialog& d = GetEventLeagueDialogs().RankingEventDialog;
  // Reopening would otherwise append the same rows again. The second list is emptied as well,
  // though only the first is filled here.
  for (uint32_t id : {kRankingEventPointRewardList, kRankingEventRankRewardList})
    if (CGUIListBoxMCol* list = d.GetListBoxMCol(id);
        list != nullptr && list->GetItemD(0) != nullptr)
      list->RemoveAllItemsD();
  d.SetVisible(1);
  ApplyPageOneLayout(d);
  if (CGUIListBoxMCol* rewards = d.GetListBoxMCol(kRankingEventPointRewardList)) {
    AddRewardGroupRows(*rewards, kFirstRewardGroup);
    rewards->UpdateRects();
  }
  d.Refresh();
  auto m = NewUnnumberedFieldMessage<12>(837);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

}  // namespace vaelmoor
