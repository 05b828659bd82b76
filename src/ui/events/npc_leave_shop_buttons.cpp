/*
 * Handles NPC buttons that each start one exchange: a channel question, a sell list, a ranking
 * request or a rules window.
 */
#include "ui/events/npc_leave_shop_buttons.h"

#include <cstdint>

#include "field/field_server.h"
#include "gui/channel_change_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/minimap_ids.h"
#include "gui/npc_sell_list.h"
#include "gui/system_message.h"
#include "platform/format.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kRankingList = 71679;

void AskLeaveFor(int32_t channel) {
  // The question carries only its kind, so the target channel has to be stored before it is shown.
  GetChannelChangePort().SetChannelChangeTarget(channel);
  ShowReadyTextBox(FormatW(StringText(100035), channel), kMinimapChannelQuestion);
}

}  // namespace

void OnNpcLeaveButtonA() {
  AskLeaveFor(10);
}

void OnNpcLeaveButtonB() {
  AskLeaveFor(1);
}

void OnNpcShopButton() {
  OpenNpcSellList(4300135);
}

void OnNpcRankingButton() {
  CGUIDialog* ranking = GUIManager.DialogHoldingControl(kRankingList);
  // Old rows are dropped only when the window is about to open; a visible window keeps its rows
  // while the new request is under way.
  if (ranking != nullptr && !ranking->visible) {
    if (auto* list = dynamic_cast<CGUIListBoxMCol*>(ranking->GetControlById(kRankingList))) {
      list->RemoveAllItemsG();
      list->visible = 1;
    }
    ranking->SetVisible(1);
  }
  // The request goes out even when no dialog holds the ranking list, hence the null test after it.
  auto m = NewUnnumberedFieldMessage<12>(954);
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  if (ranking != nullptr) ranking->Refresh();
}

void ShowYutRuleDialog() {
  CGUIDialog& rules = GetEventLeagueDialogs().YutNoriRuleDialog;
  if (rules.visible) return;
  rules.CenterOnScreen(0, 0);
  rules.SetVisible(1);
}

}  // namespace vaelmoor
