/*
 * Asks the NPC script which items it takes and which exchange it runs, then opens the matching
 * trade dialog next to the bag. The exchange kind ties the steps together: it is looked up as an
 * NPC on the map, picks the dialog with its control ids and heading text, and is finally stored on
 * the trade button. The checks that can stop the opening come before the NPC dialog is hidden or
 * the trade dialog is touched, so a refused exchange leaves both alone.
 */
#include "ui/events/npc_exchange_button.h"

#include <cstdint>
#include <map>

#include "gui/event_league_ids.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "scripting/lua_dispatcher.h"
#include "scripting/script_state.h"
#include "scripting/scripting_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/event_league_dialogs.h"
#include "ui/dialogs/exchange_shop_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/shop_dialogs.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// What differs from one exchange to the next; the opening code is the same for all of them. The
// dialog is borrowed, not owned, and an empty value has a null dialog, which the caller takes as
// no exchange.
struct ExchangeDialog {
  CGUIDialog* dialog;
  uint32_t list;
  uint32_t title;
  int32_t text;
  uint32_t button;
  // The trade counters that keep their dialog's mode word at 2.
  bool counterMode = false;
};

// Leaves counterMode at its default of false, so the dialog's mode word is not written on opening.
ExchangeDialog Row(CGUIDialog& d, uint32_t list, uint32_t title, int32_t text, uint32_t button) {
  return {&d, list, title, text, button};
}

ExchangeDialog CounterRow(CGUIDialog& d, uint32_t list, uint32_t title, int32_t text,
                          uint32_t button) {
  return {&d, list, title, text, button, true};
}

// The dialog of an exchange kind; a null dialog when the kind has none.
ExchangeDialog DialogOfExchange(int32_t kind) {
  ExchangeShopDialogs& x = GetExchangeShopDialogs();
  EventLeagueDialogs& league = GetEventLeagueDialogs();
  const ScriptingState& s = GetScriptingState();
  switch (kind) {
    case 4200002:
      return Row(x.HellExchangeDialog, kHellExchangeList, kHellExchangeHeading, 1111032,
                 kHellExchangeTradeButton);
    case 4214005:
      return Row(league.PvpPointExchangeThirdDialog, kPvpPointThirdList, kPvpPointThirdHeading,
                 1140409, kPvpPointThirdTradeButton);
    case 4216007:
      return Row(x.SuyohwaTradeDialog, kSuyohwaTradeList, kSuyohwaTradeHeading, 1064033,
                 kSuyohwaTradeTradeButton);
    case 4221014:
      return CounterRow(x.TradeShopDialog, kTradeShopList, kTradeShopHeading, 1032258,
                        kTradeShopTradeButton);
    case 4300129:
      // The script function that added the button tells the three shops of this NPC apart.
      if (s.GaboShopFlag != 0 && s.EightYearsShopFlag == 0)
        return Row(x.PvpPointExchangeDialog, kPvpPointExchangeList, kPvpPointExchangeHeading,
                   1140374, kPvpPointExchangeTradeButton);
      // EightYearsShopFlag outranks the other two: when it is set both tests fail and the event
      // shop below is chosen, as it is when no flag is set. Between the others GaboShopFlag wins:
      // with it and LegendWeaponShopFlag both set, the first test has already returned.
      if (s.LegendWeaponShopFlag != 0 && s.EightYearsShopFlag == 0 && s.GaboShopFlag == 0)
        return Row(x.PvpPointExchangeSecondDialog, kPvpPointExchangeSecondList,
                   kPvpPointExchangeSecondHeading, 1140478, kPvpPointExchangeSecondTradeButton);
      return Row(x.EventExchangeShopDialog, kEventExchangeShopList, kEventExchangeShopHeading,
                 1015540, kEventExchangeShopTradeButton);
    case 4300138:
      return Row(x.SeventhEventShopSecondDialog, kSeventhEventShopSecondList,
                 kSeventhEventShopSecondHeading, 1140396, kSeventhEventShopSecondTradeButton);
    case 4300143:
      return Row(x.SeventhEventShopDialog, kSeventhEventShopList, kSeventhEventShopHeading, 1140411,
                 kSeventhEventShopTradeButton);
    // This dialog is found at run time by the list it holds, not through a named member. If no
    // dialog holds control 71623 the row is empty and nothing opens.
    case 4307001:
      if (CGUIDialog* d = GUIManager.DialogHoldingControl(71623))
        return CounterRow(*d, 71623, 71622, 1140400, 71620);
      return {};
    // These five kinds share a dialog and even its heading; the number put on the trade button is
    // what still tells them apart.
    case 4314024:
    case 4314025:
    case 4314026:
    case 4314027:
    case 4314034:
      return CounterRow(x.TradeShopSecondDialog, kTradeShopSecondList, kTradeShopSecondHeading,
                        1032245, kTradeShopSecondTradeButton);
    // Several kinds below reuse this dialog and differ in the heading text alone, so list, heading
    // and button value must be set anew at each opening.
    case 4315007:
      return Row(x.ProtectExchangeDialog, kProtectExchangeList, kProtectExchangeHeading, 1015539,
                 kProtectExchangeTradeButton);
    case 4315023:
      return Row(x.BloodSeedExchangeDialog, kBloodSeedExchangeList, kBloodSeedExchangeHeading,
                 1111086, kBloodSeedExchangeTradeButton);
    case 4315025:
      return Row(x.ProtectExchangeDialog, kProtectExchangeList, kProtectExchangeHeading, 1015541,
                 kProtectExchangeTradeButton);
    case 4316003:
      return Row(x.ProtectExchangeDialog, kProtectExchangeList, kProtectExchangeHeading, 1015542,
                 kProtectExchangeTradeButton);
    case 4316009:
      return Row(x.ProtectExchangeDialog, kProtectExchangeList, kProtectExchangeHeading, 1015543,
                 kProtectExchangeTradeButton);
    case 4319002:
      return Row(x.JungsuExchangeDialog, kJungsuExchangeList, kJungsuExchangeHeading, 1110054,
                 kJungsuExchangeTradeButton);
    case 4320001:
      return Row(x.ProtectExchangeDialog, kProtectExchangeList, kProtectExchangeHeading, 1015544,
                 kProtectExchangeTradeButton);
    case 4322003:
      return Row(x.ProtectExchangeDialog, kProtectExchangeList, kProtectExchangeHeading, 1015545,
                 kProtectExchangeTradeButton);
    case 4323012:
      return CounterRow(league.TradeShopFourthDialog, kTradeShopFourthList, kTradeShopFourthHeading,
                        1065188, kTradeShopFourthTradeButton);
    case 4391112:
      return CounterRow(league.TradeShopThirdDialog, kTradeShopThirdList, kTradeShopThirdHeading,
                        1032261, kTradeShopThirdTradeButton);
    default:
      return {};
  }
}

}  // namespace

void OnNpcExchangeButton(CGUIControl* control) {
  // Done ahead of the early returns, so the buy button's value is cleared even when no exchange
  // opens.
  CGUIDialog* shop = FindDialog(kNpcShopDialogId);
  if (CGUIButton* buy = shop != nullptr ? shop->GetButton(kShopBuyButton) : nullptr;
      buy != nullptr && buy->userValue1 != 0)
    buy->userValue1 = 0;
  if (ScriptState == nullptr) return;
  std::map<int32_t, int32_t> items;
  int32_t kind = 0;
  {
    // The 2 matches the two results popped below, the item map first and then the kind. The block
    // ends the dispatcher's life before any dialog work; items and kind are declared outside
    // because they are needed afterwards.
    LuaDispatcher call(ScriptState, "getExchange", 2);
    call.PopIntMap(items);
    call.PopInt(kind);
  }
  // The kind is also the NPC's key: exchange 4200002 opens only while NPC 4200002 is in the index.
  const auto npc = NpcIndex.find(kind);
  if (npc == NpcIndex.end() || npc->second == nullptr) return;
  const ExchangeDialog row = DialogOfExchange(kind);
  if (items.empty() || row.dialog == nullptr) return;
  CGUIDialog& d = *row.dialog;
  if (auto* list = dynamic_cast<CGUIListBoxMCol*>(d.GetControlById(row.list))) {
    // Dialogs are reused, so rows from an earlier opening must go first.
    list->RemoveAllItems();
    // The map yields rows in rising item id, whatever order the script used: items 30 and 10 are
    // listed as 10, 30.
    for (const auto& [item, count] : items) list->AddItemValue(item, count);
    list->UpdateRects();
  }
  if (CGUIStatic* title = d.GetStatic(row.title)) title->SetTextNoResize(StringText(row.text));
  // Without a control the exchange still opens; there is just no dialog to hide.
  if (control != nullptr && control->dialog != nullptr) {
    CGUIDialog::ClearFocus();
    // The button's dialog is about to vanish, so the pressed mark is taken off here rather than
    // kept until it is shown again.
    if (auto* pressed = dynamic_cast<CGUIButton*>(control)) pressed->pressed = 0;
    control->dialog->SetVisible(0);
  }
  // Carries the kind over to the trade click, which needs it where one dialog serves several
  // kinds.
  if (CGUIButton* trade = d.GetButton(row.button)) trade->userValue1 = static_cast<uint32_t>(kind);
  if (row.counterMode) ShopDialogMode(d) = 2;
  d.SetVisible(1);
  d.SetLocation(300, 150);
  d.UpdateRect();
  d.Refresh();
  CGUIDialog& bag = GetInventoryDialogs().InventoryDialog;
  bag.SetVisible(1);
  // Puts the bag's right edge at x 316 whatever its width, 16 past the left edge of the trade
  // dialog at 300: a bag 200 wide starts at 116.
  bag.SetLocation(316 - bag.width, 150);
  bag.UpdateRect();
  bag.Refresh();
  // The previous top dialog gives up focus before the trade dialog takes it. The comparison keeps
  // the trade dialog from being told to lose focus when it is already on top.
  if (CGUIDialog* top = GUIManager.TopDialog(); top != nullptr && top != &d) top->OnFocusOut();
  d.focus = 1;
}

}  // namespace vaelmoor
