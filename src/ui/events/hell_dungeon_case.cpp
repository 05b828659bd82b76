#include "ui/events/hell_dungeon_case.h"

#include <cstring>

#include "field/trade_port.h"
#include "gui/gui_button.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "tables/table_catalogue.h"
#include "tables/typed_lookups.h"
#include "ui/events/case_helpers.h"
#include "ui/events/dungeon_entry_case.h"
#include "ui/events/hell_dungeon_entry_port.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kHellDungeonDialog = 37899;
constexpr uint32_t kHellNpcDialog = 40000;
constexpr uint32_t kHellFirstTab = 37901;
constexpr uint32_t kHellWarpTab = 37904;
constexpr uint32_t kHellFirstPage = 37905;
constexpr uint32_t kHellPages = 5;
constexpr int32_t kHellEntriesPerPage = 4;
constexpr uint32_t kHellWarpButton = 37917;
constexpr uint32_t kHellEnterButton = 37918;
constexpr size_t kHellGroupAt = 13;

uint16_t HellGroupOf(const TB_INDUNUIINFO& r) {
  uint8_t bytes[2];
  std::memcpy(bytes, reinterpret_cast<const uint8_t*>(&r) + kHellGroupAt, sizeof(bytes));
  return static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
}

// The tab's group 0 to 3; any other control matches no row.
int32_t HellGroupOfTab(uint32_t tab) {
  return tab >= kHellFirstTab && tab <= kHellWarpTab ? static_cast<int32_t>(tab - kHellFirstTab)
                                                     : -1;
}

void SetHellRadio(CGUIDialog& d, uint32_t id, uint8_t checked) {
  if (CGUIRadioButton* radio = d.GetRadioButton(id)) radio->SetChecked(checked, 0, 0);
}

void ShowHellButton(CGUIDialog& d, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = d.GetButton(id)) c->visible = shown;
}

// The chosen entry's five texts and two items go.
void EmptyHellChosenEntry(CGUIDialog& d) {
  for (uint32_t id = 37910; id <= 37914; ++id)
    if (CGUIStatic* text = d.GetStatic(id)) text->SetTextNoResize(u"");
  for (uint32_t id : {37915u, 37916u})
    if (CGUISlot* slot = d.GetSlot(id)) slot->SetContent(-1, -1, -1);
}

void HideHellEntryButtons() {
  if (g_pIndunUiInfo != nullptr) g_pIndunUiInfo->HideFlaggedButtons();
}

// Shows the entry buttons of the group's offered rows numbered first to first + 3 (table
// order) and gives the number of offered rows.
int32_t ShowHellGroupEntries(CGUIDialog& d, int32_t group, int32_t first) {
  if (g_pIndunUiInfo == nullptr) return 0;
  int32_t count = 0;
  for (const auto& [key, record] : g_pIndunUiInfo->Records()) {
    if (record->hidden == 0 || static_cast<int32_t>(HellGroupOf(*record)) != group) continue;
    if (count >= first && count < first + kHellEntriesPerPage)
      ShowHellButton(d, record->buttonId, 1);
    ++count;
  }
  return count;
}

// False (with box 1100156) while no entry button was chosen.
bool HasChosenHellEntry() {
  if (GetDungeonEntryState().SelectedDungeonEntry > 0) return true;
  ShowTextBox(1100156);
  return false;
}

// After an enter button: the window goes back to its first tab, the hover is dropped, the
// NPC dialog (after the entry) and the window close.
void FinishHellEnterButton(GuiEvent& event, bool close_npc) {
  UpdateHellDungeonDialog(kHellFirstTab);
  GUIHoverControl = nullptr;
  if (CGUIDialog* npc = FindDialog(kHellNpcDialog); close_npc && npc != nullptr && npc->visible)
    npc->SetVisible(0);
  HideOwnerDialog(event.control);
}

}  // namespace

void UpdateHellDungeonDialog(uint32_t tab) {
  CGUIDialog* dialog = FindDialog(kHellDungeonDialog);
  if (dialog == nullptr) return;
  CGUIDialog& d = *dialog;
  d.RemoveNonFixedControls();
  for (uint32_t id = kHellFirstTab; id <= kHellWarpTab; ++id) SetHellRadio(d, id, 0);
  SetHellRadio(d, tab, 1);
  HideHellEntryButtons();
  for (uint32_t k = 0; k < kHellPages; ++k) {
    SetHellRadio(d, kHellFirstPage + k, 0);
    if (CGUIControl* page = d.GetRadioButton(kHellFirstPage + k)) page->visible = 0;
  }
  EmptyHellChosenEntry(d);
  const int32_t count = ShowHellGroupEntries(d, HellGroupOfTab(tab), 0);
  for (uint32_t k = 0; k < kHellPages; ++k) {
    if (count <= kHellEntriesPerPage * static_cast<int32_t>(k)) continue;
    if (CGUIControl* page = d.GetRadioButton(kHellFirstPage + k)) page->visible = 1;
  }
  SetHellRadio(d, kHellFirstPage, count > 0 ? 1 : 0);
  ShowHellButton(d, kHellWarpButton, tab == kHellWarpTab ? 1 : 0);
  ShowHellButton(d, kHellEnterButton, tab == kHellWarpTab ? 0 : 1);
  d.Refresh();
}

void OnHellDungeonPage(int32_t page) {
  CGUIDialog* dialog = FindDialog(kHellDungeonDialog);
  if (dialog == nullptr) return;
  CGUIDialog& d = *dialog;
  HideHellEntryButtons();
  EmptyHellChosenEntry(d);
  int32_t group = -1;
  for (uint32_t id = kHellFirstTab; id <= kHellWarpTab && group < 0; ++id) {
    if (CGUIRadioButton* tab = d.GetRadioButton(id); tab != nullptr && tab->checked != 0)
      group = HellGroupOfTab(id);
  }
  ShowHellGroupEntries(d, group, kHellEntriesPerPage * (page - 1));
  d.Refresh();
}

void CloseHellDungeonDialog() {
  if (CGUIDialog* d = FindDialog(kHellDungeonDialog); d != nullptr && d->visible) d->SetVisible(0);
  UpdateHellDungeonDialog(kHellFirstTab);
}

bool HellDungeonCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  if (id == 37900) {
    CloseHellDungeonDialog();
    return true;
  }
  if (id >= kHellFirstTab && id <= kHellWarpTab) {
    UpdateHellDungeonDialog(id);
    return true;
  }
  if (id >= kHellFirstPage && id < kHellFirstPage + kHellPages) {
    OnHellDungeonPage(static_cast<int32_t>(id - (kHellFirstPage - 1)));
    return true;
  }
  if (id == kHellEnterButton) {
    if (GetTradePort().TradeInProgress()) {
      ShowTextBox(1042022);
      return false;
    }
    if (HasChosenHellEntry())
      GetHellDungeonEntryPort().EnterChosenDungeon(GetDungeonEntryState().SelectedDungeonEntry);
  } else {
    if (HasChosenHellEntry())
      GetHellDungeonEntryPort().WarpToChosenDungeon(GetDungeonEntryState().SelectedDungeonEntry);
  }
  FinishHellEnterButton(event, id == kHellEnterButton);
  return true;
}

}  // namespace vaelmoor
