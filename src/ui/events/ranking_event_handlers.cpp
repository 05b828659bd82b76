#include "ui/events/ranking_event_handlers.h"

#include "field/field_server.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_radio_button.h"
#include "net/wire_bytes.h"
#include "tables/table_catalogue.h"
#include "tables/table_records.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int16_t kFirstRewardGroup = 100;
constexpr int16_t kSecondRewardGroup = 200;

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
    ++index;
  }
  list->UpdateRects();
}

void ApplyRankingPageOneLayout(CGUIDialog& d) {
  d.gameValues[kRankingPageValue] = 0;
  SetRankingControlShown(d, 71626, true);
  SetRankingControlShown(d, 71629, false);
  SetRankingControlShown(d, 71630, false);
  SetRankingControlShown(d, 71633, false);
  SetRankingControlShown(d, 71634, false);
  SetRankingControlShown(d, 71632, true);
  SetRankingControlShown(d, 71627, true);
  SetRankingControlShown(d, 71628, true);
  SetRankingRadio(d, 71627, true);
  SetRankingRadio(d, 71628, false);
}

void SendRankingPageRequest(uint32_t page) {
  auto m = NewUnnumberedFieldMessage<16>(839);
  PutLe32(m.data() + 12, page);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
}

CGUIDialog& RankingDialog() {
  return GetEventLeagueDialogs().RankingEventDialog;
}

void ShowRewardTab(bool second) {
  CGUIDialog& dialog = RankingDialog();
  CGUIDialog* d = &dialog;
  EmptyRewardList(*d, 71632);
  EmptyRewardList(*d, 71633);
  SetRankingControlShown(*d, 71633, second);
  SetRankingControlShown(*d, 71632, !second);
  SetRankingRadio(*d, second ? 71628 : 71627, true);
  SetRankingRadio(*d, second ? 71627 : 71628, false);
  SetRankingControlShown(*d, 71626, true);
  AddRankingRewards(*d, second ? 71633 : 71632, second ? kSecondRewardGroup : kFirstRewardGroup);
  d->Refresh();
}

}  // namespace

void OnRankingEventOpen() {
  CGUIDialog& d = RankingDialog();
  EmptyRewardList(d, 71632);
  EmptyRewardList(d, 71633);
  SetRankingControlShown(d, 71632, false);
  SetRankingControlShown(d, 71633, false);
  SetRankingControlShown(d, 71634, true);
  d.gameValues[kRankingPageValue] = 2;
  SetRankingControlShown(d, 71627, false);
  SetRankingControlShown(d, 71628, false);
  SetRankingControlShown(d, 71629, true);
  SetRankingControlShown(d, 71630, true);
  SetRankingRadio(d, 71629, true);
  SetRankingRadio(d, 71630, false);
  SendRankingPageRequest(1);
}

void OnRankingPage1() {
  SendRankingPageRequest(1);
}

void OnRankingPage2() {
  SendRankingPageRequest(2);
}

void OnRankingEventPageOne() {
  CGUIDialog& dialog = RankingDialog();
  CGUIDialog* d = &dialog;
  if (CGUIListBoxMCol* ranking = d->GetListBoxMCol(71634)) ranking->RemoveAllItemsE();
  SetRankingControlShown(*d, 71634, false);
  d->SetVisible(1);
  ApplyRankingPageOneLayout(*d);
  // Not emptied first: the page-2 button empties it when it leaves page 1.
  AddRankingRewards(*d, 71632, kFirstRewardGroup);
  d->Refresh();
}

void OnRankingEventRewardTab1() {
  ShowRewardTab(false);
}

void OnRankingEventRewardTab2() {
  ShowRewardTab(true);
}

}  // namespace vaelmoor
