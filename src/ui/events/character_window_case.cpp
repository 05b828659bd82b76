#include "ui/events/character_window_case.h"

#include <algorithm>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/auction_ids.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/inventory_expand_ids.h"
#include "gui/item_drag_state.h"
#include "gui/personal_shop_ids.h"
#include "gui/title_nickname_ids.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_stats.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/character_dialog.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_processing_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/inventory_view_buttons.h"
#include "ui/events/inventory_window_case.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr int32_t kAutoQuestion = 10115;

int32_t StatPoints() {
  return g_pMyInfoState != nullptr ? g_pMyInfoState->Stats().statPoints : 0;
}

void SendStatPoint(uint8_t stat) {
  FieldMsg95 m;
  m.Init().SetStatIndex(stat);
  GetFieldServer().SendPacket(m.data(), FieldMsg95::kSize);
}

// 10052 to 10055: ten points into the stat (1 to 4), or what is left below ten; nothing without
// a point.
void OnStatPointButton(uint32_t controlId) {
  const int32_t left = StatPoints();
  if (left <= 0) return;
  FieldMsg1848 m;
  m.Init();
  m.SetStatIndex(static_cast<uint8_t>(controlId - 10051)).SetFewPoints(left >= 10 ? 0 : 1);
  GetFieldServer().SendPacket(m.data(), FieldMsg1848::kSize);
}

// 10001 to 10004: a point into that stat while one is left.
void OnStatPlusButton(uint32_t controlId) {
  if (StatPoints() >= 1) SendStatPoint(static_cast<uint8_t>((controlId & 0xFF) - 16));
}

// The automatic distribution asks first, in the words of the character's class.
void OnStatAutoButton() {
  if (StatPoints() < 4 || g_pMyInfoState == nullptr) return;
  int32_t text = 0;
  switch (g_pMyInfoState->Character().job1) {
    case 0:
    case 1:
    case 4:
    case 6:
    case 9:
    case 11:
      text = 1022085;
      break;
    case 2:
    case 5:
    case 7:
    case 10:
      text = 1022081;
      break;
    case 3:
    case 8:
      text = 1022061;
      break;
    default:
      break;
  }
  if (text != 0)
    ShowTextBox(text, kAutoQuestion);
  else
    ShowReadyTextBox(u"", kAutoQuestion);
}

// The question's yes (10116): the points are spread by the server (stat index 6).
void OnStatAutoReply(uint32_t controlId) {
  if (StatPoints() >= 1) SendStatPoint(static_cast<uint8_t>((controlId & 0xFF) - 126));
}

void ToggleTitleNicknameDialog() {
  CGUIDialog* title = FindDialog(kTitleNickNameDialogId);
  if (title == nullptr) return;
  if (title->visible == 0) {
    if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
    title->focus = 1;
    title->SetVisible(1);
  } else {
    title->OnFocusOut();
    title->SetVisible(0);
  }
}

// One window's bag: its tab checked, its grid back at the top and scrolling over the pocket's
// base rows, its extension rows and, while the pocket can still grow, one more.
void ShowBagTabIn(CGUIDialog& window, uint32_t id) {
  if (CGUIRadioButton* tab = window.GetRadioButton(id)) tab->SetChecked(1, 1, 0);
  auto* list = static_cast<CGUIInvenListBox*>(window.GetControl(kInventoryGrid, kGuiInvenListBox));
  if (list == nullptr) return;
  list->UpdateRects();
  list->scrollBar.position = 0;
  list->scrollBar.Cap();
  list->scrollBar.UpdateThumbRect();
  const int32_t level = list->GetPocketExtension(static_cast<int32_t>(id % 11000) - 1);
  list->scrollBar.SetTrackRange(0, level < 8 ? level + list->rows + 1 : level + list->rows);
  list->scrollBar.UpdateRects();
}

// The bag tabs 11001-11005 of the inventory; the auction's sell window, which repeats them,
// follows while it is shown. The expansion choice closes.
void OnBagTab(uint32_t id) {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  CGUIDialog::ClearFocus();
  ShowBagTabIn(inventory, id);
  if (CGUIDialog* sell = FindDialog(kAuctionSellDialogId); sell != nullptr && sell->visible != 0)
    ShowBagTabIn(*sell, id);
  inventory.UpdateRect();
  inventory.Refresh();
  if (CGUIDialog* expansion = FindDialog(kInventoryExpandDialogId)) expansion->SetVisible(0);
}

// The checked bag tab of the inventory (0 to 4); -1 when none is.
int32_t CheckedBagTab() {
  const CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  for (uint32_t k = 0; k < 5; ++k)
    if (const CGUIRadioButton* r = inventory.GetRadioButton(kInventoryPocket1Tab + k);
        r != nullptr && r->checked)
      return static_cast<int32_t>(k);
  return -1;
}

void OnItemMoveConfirm() {
  NumberEntryState& s = GetNumberEntryState();
  const FieldMsg572 m = BuildFieldMsg572(static_cast<uint8_t>(s.UseCountPocket),
                                         static_cast<uint8_t>(s.UseCountSlot), kNoUseCount);
  GetFieldServer().SendPacket(m.data(), FieldMsg572::kSize);
  s.UseCountPocket = -1;
  s.UseCountSlot = -1;
}

void OnBagTabConfirm() {
  FieldMsg640 m;
  m.Init();
  m.SetBagIndex(static_cast<uint8_t>(CheckedBagTab()));
  GetFieldServer().SendPacket(m.data(), FieldMsg640::kSize);
}

// The item-add request for the checked bag tab, after its refusals and within the wait it
// shares with the sort requests.
void OnInventoryItemAddButton() {
  if (RefuseBagButton(true)) return;
  if (!StartInventoryButtonWait()) return;
  const int32_t tab = CheckedBagTab();
  if (tab < 0) return;
  FieldMsg870 m;
  m.Init();
  m.SetBagTab(static_cast<uint32_t>(tab));
  GetFieldServer().SendPacket(m.data(), FieldMsg870::kSize);
}

// The side strip shows the page now current: its four statics hidden, then the page's entries.
void RefillSideStripPage() {
  CGUIDialog& inventory = GetInventoryDialogs().InventoryDialog;
  for (uint32_t id = kInventoryConvenienceFirstEntry; id <= kInventoryConvenienceLastEntry; ++id)
    if (CGUIControl* entry = inventory.GetControl(id, kGuiStatic)) entry->visible = 0;
  FillConvenientFunctionPage(true);
}

void OnSideStripPrevPage() {
  int32_t& page = GetUiState().ConvenientFunctionPageIndex;
  page = std::max(page - 1, 0);
  RefillSideStripPage();
}

// Without pages the index falls to -1 and the strip shows nothing.
void OnSideStripNextPage() {
  UiState& ui = GetUiState();
  int32_t& page = ui.ConvenientFunctionPageIndex;
  page = std::min(page + 1, ui.ConvenientFunctionPageCount - 1);
  RefillSideStripPage();
}

}  // namespace

bool CharacterWindowCase::OnGuiEvent(GuiEvent& event) {
  const uint32_t id = event.id;
  if (id >= kCharacterFirstStatUpButton && id <= kCharacterFirstStatUpButton + 3) {
    OnStatPlusButton(id);
    return true;
  }
  if (id >= kCharacterFirstStatUp10Button && id <= kCharacterFirstStatUp10Button + 3) {
    OnStatPointButton(id);
    return true;
  }
  if (id >= kCharacterFirstStatDownButton && id <= kCharacterFirstStatDownButton + 3) {
    OnStatResetButton(id);
    return true;
  }
  if (id >= kInventoryPocket1Tab && id <= kInventoryPocket5Tab) {
    OnBagTab(id);
    return true;
  }
  switch (id) {
    case kCharacterAutoButton:
      OnStatAutoButton();
      return true;
    case 10116:
      OnStatAutoReply(id);
      HideOwnerDialogResetHover(event.control);
      return true;
    case kCharacterTitleButton:
      ToggleTitleNicknameDialog();
      return true;
    case 11038:
      HideOwnerDialogResetHover(event.control);
      OnItemMoveConfirm();
      return true;
    case kInventoryItemAddButton:
      OnInventoryItemAddButton();
      return true;
    case kInventoryConvenienceLeftButton:
      OnSideStripPrevPage();
      return true;
    case kInventoryConvenienceRightButton:
      OnSideStripNextPage();
      return true;
    default:
      HideOwnerDialogResetHover(event.control);
      OnBagTabConfirm();
      return true;
  }
}

}  // namespace vaelmoor
