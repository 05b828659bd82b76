/*
 * Fills the hell-dungeon window from the dungeon table and carries out its enter and warp buttons.
 * A tab press rebuilds the window: it checks the tab, shows the first four rows of that tab's
 * group and as many page radios as the rows need. A page press reads the group back from the
 * checked tab, so the tab radios are the only record of the current group. Entering and warping
 * instead use the chosen button id in the shared dungeon entry state, and walk the table for the
 * rows with that id. Missing windows or tables end a handler quietly.
 */
#include "ui/events/hell_dungeon_handlers.h"

#include "gamedata/text_routines.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/my_stage_windows_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "tables/table_catalogue.h"
#include "tables/typed_lookups.h"
#include "ui/dialogs/hell_dungeon_dialogs.h"
#include "ui/dialogs/text_boxes.h"
#include "ui/events/dungeon_entry_case.h"
#include "ui/events/map_move_request.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kHellDungeonDialog = kHellDungeonDialogId;
constexpr uint32_t kFirstTab = kHellDungeonScenarioTab;
constexpr uint32_t kLastTab = kHellDungeonStageWarpTab;
constexpr uint32_t kFirstPage = kHellDungeonLevel1Radio;
constexpr int32_t kPages = 5;
constexpr int32_t kRowsPerPage = 4;

CGUIDialog* HellDungeonWindow() {
  return FindDialog(kHellDungeonDialog);
}

uint16_t GroupOf(const TB_INDUNUIINFO& r) {
  // The group is two bytes, low byte first: 3 and 0 give group 3, which is the fourth tab.
  return static_cast<uint16_t>(r.cells13[0] | (r.cells13[1] << 8));
}

// The record's byte 8: 0 keeps the row out of every tab.
bool Enabled(const TB_INDUNUIINFO& r) {
  return r.hidden != 0;
}

void SetRadio(CGUIDialog& d, uint32_t id, uint8_t checked) {
  if (CGUIRadioButton* radio = d.GetRadioButton(id)) radio->SetChecked(checked, 0, 0);
}

void ShowControl(CGUIDialog& d, uint32_t id, uint32_t type, uint8_t shown) {
  if (CGUIControl* c = d.GetControl(id, type)) c->visible = shown;
}

// The chosen entry's texts and slots go with every change of the shown rows.
void ClearEntryTexts(CGUIDialog& d) {
  // Relies on the five text ids being consecutive.
  for (uint32_t id = kHellDungeonText1; id <= kHellDungeonText5; ++id)
    if (CGUIStatic* text = d.GetStatic(id)) text->SetTextNoResize(u"");
}

void ClearEntrySlots(CGUIDialog& d) {
  for (uint32_t id : {kHellDungeonFirstCell, kHellDungeonSecondCell})
    if (CGUISlot* slot = d.GetSlot(id)) slot->SetContent(-1, -1, -1);
}

void HideEntryButtons() {
  // The buttons belong to the window for good, so rows are switched by showing and hiding; the old
  // ones must go before new ones are shown.
  if (g_pIndunUiInfo != nullptr) g_pIndunUiInfo->HideFlaggedButtons();
}

// Shows the entry buttons numbered first..first+3 among the group's enabled rows in key order;
// returns how many enabled rows the group has.
int32_t ShowGroupRows(CGUIDialog& d, int32_t group, int32_t first) {
  if (g_pIndunUiInfo == nullptr) return 0;
  int32_t count = 0;
  for (const auto& [key, record] : g_pIndunUiInfo->Records()) {
    // A negative group stands for no tab and matches no row.
    if (group < 0 || GroupOf(*record) != group || !Enabled(*record)) continue;
    // With first = 4 the rows counted 4 to 7 are shown, which is the second page.
    if (count >= first && count < first + kRowsPerPage)
      ShowControl(d, record->buttonId, kGuiButton, 1);
    // Counting goes on past the shown rows, because the caller needs the group's total to decide
    // on the page radios.
    ++count;
  }
  return count;
}

// The first checked tab's group, -1 when none is checked.
int32_t CheckedGroup(const CGUIDialog& d) {
  for (uint32_t id = kFirstTab; id <= kLastTab; ++id)
    if (const CGUIRadioButton* radio = d.GetRadioButton(id); radio != nullptr && radio->checked)
      return static_cast<int32_t>(id - kFirstTab);
  return -1;
}

constexpr uint16_t kTicketEntry = 1;
constexpr uint16_t kRequestEntry = 2;
constexpr uint32_t kTicketQuestion = 49120;
constexpr uint16_t kOwnTicketTextButton = 38113;

// The chosen entry button, or 0 (with box 1100156) while none is chosen.
int32_t ChosenEntry() {
  const int32_t chosen = GetDungeonEntryState().SelectedDungeonEntry;
  // Both -1 and 0 mean nothing is chosen, so callers can take 0 as the sign to stop.
  if (chosen > 0) return chosen;
  ShowTextBox(1100156);
  return 0;
}

// The ticket question's text: the row's own confirmation text by its key, else the text of
// button 38113 or the common one.
std::u16string TicketQuestionText(const TB_INDUNUIINFO& r) {
  // Reads the table without a null test; the caller must have made it, as OnHellDungeonEnter does.
  const char16_t* key = g_pIndunUiInfo->TextOf(r.szText65);
  if (key != nullptr && *key != u'\0' && g_pStringTbl != nullptr)
    return g_pStringTbl->GetStringByName(key);
  return StringText(r.buttonId == kOwnTicketTextButton ? 1073114 : 1064011);
}

}  // namespace

void UpdateHellDungeonDialog(uint32_t tab) {
  CGUIDialog* d = HellDungeonWindow();
  if (d == nullptr) return;
  // The new entries start with none drawn pressed.
  if (g_pMyStage != nullptr) {
    // Cleared before the rows change, since the pressed mark belongs to a button that may be
    // hidden next.
    g_pMyStage->WindowsData().PressedButtonSet = 0;
    g_pMyStage->WindowsData().PressedButtonId = -1;
  }
  d->RemoveNonFixedControls();
  for (uint32_t id = kFirstTab; id <= kLastTab; ++id) SetRadio(*d, id, 0);
  SetRadio(*d, tab, 1);
  HideEntryButtons();
  for (int32_t k = 0; k < kPages; ++k) {
    const auto page = kFirstPage + static_cast<uint32_t>(k);
    // All pages are hidden and unchecked first, so radios from a longer group do not remain.
    ShowControl(*d, page, kGuiRadioButton, 0);
    SetRadio(*d, page, 0);
  }
  ClearEntryTexts(*d);
  // A tab id outside the range gives -1, and the window then shows no rows and no pages.
  const int32_t group =
      tab >= kFirstTab && tab <= kLastTab ? static_cast<int32_t>(tab - kFirstTab) : -1;
  const int32_t count = ShowGroupRows(*d, group, 0);
  for (int32_t k = 0; k < kPages; ++k)
    if (count > kRowsPerPage * k)
      ShowControl(*d, kFirstPage + static_cast<uint32_t>(k), kGuiRadioButton, 1);
  SetRadio(*d, kFirstPage, count > 0 ? 1 : 0);
  // The last tab holds the warps, so the warp and enter buttons share out the tabs and never show
  // together.
  ShowControl(*d, kHellDungeonWarpButton, kGuiButton, tab == kLastTab ? 1 : 0);
  ShowControl(*d, kHellDungeonEnterButton, kGuiButton, tab == kLastTab ? 0 : 1);
  ClearEntrySlots(*d);
  d->Refresh();
}

void OnHellDungeonPage(int32_t page) {
  CGUIDialog* d = HellDungeonWindow();
  if (d == nullptr) return;
  HideEntryButtons();
  ClearEntryTexts(*d);
  // Pages count from 1, so page 3 starts at row 8.
  ShowGroupRows(*d, CheckedGroup(*d), kRowsPerPage * (page - 1));
  ClearEntrySlots(*d);
  d->Refresh();
}

void OpenHellDungeonDialog() {
  CGUIDialog* d = HellDungeonWindow();
  if (d == nullptr) return;
  d->SetVisible(1);
  const int32_t level = g_pMyInfoState != nullptr ? g_pMyInfoState->Character().level : 0;
  // Below level 160, or without player state, the window opens on the first tab; from 160 on it
  // opens on the warps.
  if (level < 160) {
    UpdateHellDungeonDialog(kFirstTab);
  } else {
    UpdateHellDungeonDialog(kLastTab);
    // Shown here whatever the row count, because the second page is about to be selected.
    ShowControl(*d, kFirstPage, kGuiRadioButton, 1);
    ShowControl(*d, kFirstPage + 1, kGuiRadioButton, 1);
    if (CGUIRadioButton* second = d->GetRadioButton(kFirstPage + 1)) {
      second->SetChecked(1, 1, 0);
      // Checking the radio only changes its look; the event is sent so that the page's handler can
      // show the rows.
      d->SendEvent(0x0101, 1, second);
    }
  }
  d->CenterOnScreen(0, 0);
  if (CGUIDialog* npc = FindDialog(kNpcDialogId)) npc->SetVisible(0);
}

void OnHellDungeonEnter() {
  const int32_t chosen = ChosenEntry();
  if (chosen <= 0 || g_pIndunUiInfo == nullptr) return;
  TicketUse& ticket = GetDungeonEntryState().PendingItemUse;
  for (const auto& [key, record] : g_pIndunUiInfo->Records()) {
    const TB_INDUNUIINFO& r = *record;
    // Several rows may carry the same button id, so the walk does not end at the first match by
    // itself.
    if (r.buttonId != chosen) continue;
    if (r.entryKind == kTicketEntry) {
      const int32_t index = g_pMyInfoState != nullptr
                                ? g_pMyInfoState->FindItemIndex(r.ticketItemId, r.ticketPocket)
                                : -1;
      // Stored even when negative, so the slot always reflects the row tried last.
      ticket.slot = index;
      if (index < 0) {
        ShowTextBox(1073115);
        // Goes on to the next row with this button, which may ask for another ticket.
        continue;
      }
      // Entry and pocket join the slot before the question is shown, so its answer finds the
      // ticket use complete.
      ticket.entry = chosen;
      ticket.pocket = r.ticketPocket;
      ShowReadyTextBox(TicketQuestionText(r), kTicketQuestion);
      return;
    }
    if (r.entryKind == kRequestEntry) {
      // Without this step succeeding nothing is sent, and the remaining rows are not tried.
      if (!HideDialogAndSetPending()) {
        ShowTextBox(1010181);
        return;
      }
      SendDungeonValue(static_cast<uint32_t>(r.dungeonValue));
    }
  }
}

void OnHellDungeonWarp() {
  const int32_t chosen = ChosenEntry();
  if (chosen <= 0 || g_pIndunUiInfo == nullptr) return;
  for (const auto& [key, record] : g_pIndunUiInfo->Records()) {
    const TB_INDUNUIINFO& r = *record;
    if (r.buttonId != chosen) continue;
    MapMove m = NewMapMove();
    // The table's values are narrowed to 16 bits for the message.
    WriteMapMoveTarget(m, static_cast<int16_t>(r.moveTheme), static_cast<int16_t>(r.moveStage),
                       static_cast<int16_t>(r.moveX), static_cast<int16_t>(r.moveY));
    m.SetFee(r.moveFee);
    UseWarpArgument(m);
    const int64_t money = g_pMyInfoState != nullptr ? g_pMyInfoState->Pockets().money : 0;
    // The fee is checked before sending. Without player state money is 0, so only a free move
    // passes.
    if (money < static_cast<int64_t>(r.moveFee)) {
      ShowTextBox(1100031);
      return;
    }
    SendMapMove(m);
  }
}

void CloseHellDungeonDialog() {
  CGUIDialog* d = HellDungeonWindow();
  if (d == nullptr) return;
  if (d->visible) d->SetVisible(0);
  // Runs even when the window was already hidden, so it starts from the first tab with no entry
  // texts left.
  UpdateHellDungeonDialog(kFirstTab);
}

}  // namespace vaelmoor
