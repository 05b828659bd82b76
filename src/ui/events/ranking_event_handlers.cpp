/*
 * Switches the ranking event dialog between its reward page and its ranking page. The reward page
 * is filled locally from g_pRankingEventTbl, while the ranking page is only laid out here and its
 * rows are requested from the field server with message 839. Both pages share one dialog, so each
 * switch shows and hides the controls one by one and records the page in
 * gameValues[kRankingPageValue]: 0 for rewards, 2 for the ranking. Lists are appended to, so they
 * have to be empty before they are filled.
 */
#include "ui/events/ranking_event_handlers.h"

#include "field/field_server.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "gui/ranking_event_ids.h"
#include "net/wire_bytes.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// Compared with a table row's value: 100 fills the point reward list, 200 the rank reward list.
constexpr int16_t kFirstRewardGroup = 100;
constexpr int16_t kSecondRewardGroup = 200;

// Controls the dialog does not have are skipped, so a layout may name them freely.
void SetRankingControlShown(CGUIDialog& d, uint32_t id, bool shown) {
  if (CGUIControl* c = d.GetControlById(id)) c->visible = shown ? 1 : 0;
}

void SetRankingRadio(CGUIDialog& d, uint32_t id, bool checked) {
  if (CGUIRadioButton* r = d.GetRadioButton(id)) r->SetChecked(checked ? 1 : 0, 1, 0);
}

void EmptyRewardList(CGUIDialog& d, uint32_t id) {
  if (CGUIListBoxMCol* list = d.GetListBoxMCol(id)) list->RemoveAllItemsD();
}

// Every row of the reward group, in key order, appended to the list.
void AddRankingRewards(CGUIDialog& d, uint32_t listId, int16_t group) {
  CGUIListBoxMCol* list = d.GetListBoxMCol(listId);
  if (list == nullptr || !g_pRankingEventTbl) return;
  uint32_t index = 0;
  for (const auto& entry : g_pRankingEventTbl->Records()) {
    const TB_RANKINGEVENT* row = entry.second;
    if (row != nullptr && row->value == group)
      list->AddRewardLine(index, reinterpret_cast<const uint8_t*>(row));
    // Counts every table row, not just the matching ones, so the index is the row's place in the
    // whole table. With groups 100, 200, 200 the rank list gets indexes 1 and 2.
    ++index;
  }
  list->UpdateRects();
}

// Sets only the page value, visibility and radio buttons; callers fill the point reward list
// themselves.
void ApplyRankingPageOneLayout(CGUIDialog& d) {
  d.gameValues[kRankingPageValue] = 0;
  SetRankingControlShown(d, kRankingEventRankingPageButton, true);
  SetRankingControlShown(d, kRankingEventFirstRankTab, false);
  SetRankingControlShown(d, kRankingEventCutLineTab, false);
  SetRankingControlShown(d, kRankingEventRankRewardList, false);
  SetRankingControlShown(d, kRankingEventRankingList, false);
  SetRankingControlShown(d, kRankingEventPointRewardList, true);
  SetRankingControlShown(d, kRankingEventPointRewardTab, true);
  SetRankingControlShown(d, kRankingEventRankRewardTab, true);
  SetRankingRadio(d, kRankingEventPointRewardTab, true);
  SetRankingRadio(d, kRankingEventRankRewardTab, false);
}

void SendRankingPageRequest(uint32_t page) {
  auto m = NewUnnumberedFieldMessage<16>(839);
  // The page number fills the last four of the 16 bytes, lowest byte first.
  PutLe32(m.data() + 12, page);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

CGUIDialog& RankingDialog() {
  return GetEventLeagueDialogs().RankingEventDialog;
}

// Both lists are emptied before one is filled, so pressing the same tab twice does not double its
// rows.
void ShowRewardTab(bool second) {
  CGUIDialog& dialog = RankingDialog();
  CGUIDialog* d = &dialog;
  EmptyRewardList(*d, kRankingEventPointRewardList);
  EmptyRewardList(*d, kRankingEventRankRewardList);
  SetRankingControlShown(*d, kRankingEventRankRewardList, second);
  SetRankingControlShown(*d, kRankingEventPointRewardList, !second);
  SetRankingRadio(*d, second ? kRankingEventRankRewardTab : kRankingEventPointRewardTab, true);
  SetRankingRadio(*d, second ? kRankingEventPointRewardTab : kRankingEventRankRewardTab, false);
  SetRankingControlShown(*d, kRankingEventRankingPageButton, true);
  AddRankingRewards(*d, second ? kRankingEventRankRewardList : kRankingEventPointRewardList,
                    second ? kSecondRewardGroup : kFirstRewardGroup);
  d->Refresh();
}

}  // namespace

void OpenRankingEventDialog() {
  CGUIDialog& d = RankingDialog();
  // Clears what an earlier opening left behind; without it the fill below would append the same
  // rewards again.
  for (uint32_t id : {kRankingEventPointRewardList, kRankingEventRankRewardList})
    if (CGUIListBoxMCol* list = d.GetListBoxMCol(id);
        list != nullptr && list->GetItemD(0) != nullptr)
      list->RemoveAllItemsD();
  d.SetVisible(1);
  ApplyRankingPageOneLayout(d);
  AddRankingRewards(d, kRankingEventPointRewardList, kFirstRewardGroup);
  d.Refresh();
  // Message 837 has 12 bytes and no page number, unlike the 16-byte page request.
  auto m = NewUnnumberedFieldMessage<12>(837);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

// Leaves the reward page for the ranking. The reward lists are emptied here, which lets
// OnRankingEventPageOne fill the point list again without clearing it. The first rank tab is
// checked to match the requested page 1.
void OnRankingEventOpen() {
  CGUIDialog& d = RankingDialog();
  EmptyRewardList(d, kRankingEventPointRewardList);
  EmptyRewardList(d, kRankingEventRankRewardList);
  SetRankingControlShown(d, kRankingEventPointRewardList, false);
  SetRankingControlShown(d, kRankingEventRankRewardList, false);
  SetRankingControlShown(d, kRankingEventRankingList, true);
  d.gameValues[kRankingPageValue] = 2;
  SetRankingControlShown(d, kRankingEventPointRewardTab, false);
  SetRankingControlShown(d, kRankingEventRankRewardTab, false);
  SetRankingControlShown(d, kRankingEventFirstRankTab, true);
  SetRankingControlShown(d, kRankingEventCutLineTab, true);
  SetRankingRadio(d, kRankingEventFirstRankTab, true);
  SetRankingRadio(d, kRankingEventCutLineTab, false);
  SendRankingPageRequest(1);
}

// The two tabs only ask for their page; lists and radio buttons are not touched here.
void OnRankingPage1() {
  SendRankingPageRequest(1);
}

void OnRankingPage2() {
  SendRankingPageRequest(2);
}

// The way back from the ranking: its rows are dropped and its list hidden before the reward layout
// returns.
void OnRankingEventPageOne() {
  CGUIDialog& dialog = RankingDialog();
  CGUIDialog* d = &dialog;
  if (CGUIListBoxMCol* ranking = d->GetListBoxMCol(kRankingEventRankingList))
    ranking->RemoveAllItemsE();
  SetRankingControlShown(*d, kRankingEventRankingList, false);
  d->SetVisible(1);
  ApplyRankingPageOneLayout(*d);
  // Not emptied first: the page-2 button empties it when it leaves page 1.
  AddRankingRewards(*d, kRankingEventPointRewardList, kFirstRewardGroup);
  d->Refresh();
}

void OnRankingEventRewardTab1() {
  ShowRewardTab(false);
}

void OnRankingEventRewardTab2() {
  ShowRewardTab(true);
}

}  // namespace vaelmoor
