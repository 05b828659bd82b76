/*
 * Answers NPC dialog clicks by id: it builds the exchange page, starts the talk over, shows a text
 * box, closes the dialog or simply accepts the click. The exchange page is put together from
 * nothing on each opening, and the pocket count taken at that moment decides between the choice
 * list and the shortage notice. The talk restart goes the other way: it empties the NPC dialog and
 * lets the script handler fill it again. The result is false just when the exchange button has no
 * dialog to replace.
 */
#include "ui/events/npc_event_page_case.h"

#include <array>
#include <string>

#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "scripting/npc_dialog_buttons.h"
#include "scripting/npc_talk.h"
#include "scripting/script_state.h"
#include "state/inventory_pocket_queries.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/npc_name_tbl.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/npc_quest_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/event_exchange_confirm.h"
#include "ui/events/quest_talk_state.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPocket = 4;

void AddRadio(CGUIDialog& d, uint32_t id, int32_t y, bool checked) {
  d.AddRadioButton(id, 1, 30, y, GuiSprite(u"Radio_Setting.spr"), 0, 0, checked ? 1 : 0, nullptr);
}

// The five choices of the exchange list, one per row; the radios stand beside the first four.
void AddExchangeList(CGUIDialog& d, const std::array<std::u16string, 5>& rows) {
  // The dialog hands the new list back through this pointer. If it stays null, the rows are
  // skipped and the rest of the page is still built.
  CGUIListControl* list = nullptr;
  d.AddListControl(kExchangePageList, 54, 73, 192, 104, 1, nullptr, 0, 0, &list);
  if (list != nullptr) {
    list->scrollBarWidth = 16;
    list->rowHeight = 26;
    list->SetColumnWidth(0, 200);
    list->AddRow(rows[0], 0xFFFFFFFFu, 0, 1);
  }
  // Each radio sits 8 below the top of its row: the list starts at 73 with rows of 26, so row 0
  // gives 81 and row 3 gives 73 + 78 + 8 = 159. A height of 104 shows four rows; the fifth begins
  // at 177, the list's bottom edge. A change of row height or list position must move the radios
  // too.
  AddRadio(d, kExchangePageRadio1, 81, true);
  // Row 0 has to be in the list before this; it matches the radio that starts checked.
  if (list != nullptr) list->SelectRow(0);
  AddRadio(d, kExchangePageRadio2, 107, false);
  AddRadio(d, kExchangePageRadio3, 133, false);
  AddRadio(d, kExchangePageRadio4, 159, false);
  if (list != nullptr) {
    for (size_t i = 1; i < rows.size(); ++i) list->AddRow(rows[i], 0xFFFFFFFFu, 0, 1);
    list->UpdateRects();
  }
  d.AddStatic(kEventPageInfoLine, 22, 180, nullptr, 0, 0, nullptr);
  CGUIStatic* hidden = nullptr;
  // Reached with enough items, so the shortage line exists on this page but starts hidden.
  d.AddStatic(kEventPageShortageLine, 30, 186, nullptr, 0, 0, &hidden);
  if (hidden != nullptr) hidden->visible = 0;
  d.AddButton(kExchangePageApplyButton, 92, 282, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
}

bool ShowExchangePage(GuiEvent& event) {
  // The texts are not in id order: 1110066 is the third row, so the rows cannot be made by
  // counting up from one id.
  const std::array<std::u16string, 5> rows{StringText(1110067), StringText(1110068),
                                           StringText(1110066), StringText(1110069),
                                           StringText(1110070)};
  // Tested before anything changes, so a false result leaves both dialogs as they were.
  if (event.control == nullptr || event.control->dialog == nullptr) return false;
  CGUIDialog::ClearFocus();
  event.control->mouseOver = 0;
  event.control->dialog->SetVisible(0);
  CGUIDialog::ClearFocus();
  CGUIDialog& d = GetEventTitleDialogs().EventDialog;
  d.SetVisible(1);
  // The event dialog is shared with other menus; without this their controls would remain under
  // the new ones.
  d.RemoveAllControls();
  d.AddStatic(kEventPageTitle, 30, 49, nullptr, 0, 0, nullptr);
  // Set ahead of the count, so the state names this item on the shortage page as well.
  GetEventExchangeState().EventExchangeItemId = NpcEventPageCase::kExchangeItem;
  // A total of 149 gives the shortage page; exactly 150 opens the list.
  if (CountItemStacksInPocket(kPocket, NpcEventPageCase::kExchangeItem).total <
      NpcEventPageCase::kListCount) {
    d.AddStatic(kEventPageTooFewLine, 30, 186, nullptr, 0, 0, nullptr);
    d.AddButton(kExchangePageShortageButton, 92, 283, GuiSprite(u"btn_ok.spr"), 0, 1, nullptr);
  } else {
    AddExchangeList(d, rows);
  }
  d.AddButton(kEventCancelButton, 137, 282, GuiSprite(u"btn_Cancel.spr"), 0, 1, nullptr);
  // Placed from the width of the background sprite: a sprite 300 wide would put the button at x
  // 270.
  d.AddButton(1, GuiFileWidth(u"Dialog_Event.spr") - 30, 7, GuiSprite(u"btn_CloseDialog.spr"), 0, 1,
              nullptr);
  if (d.visible) d.Refresh();
  return true;
}

// The conversation starts again with the NPC last talked to, when it is still on the map.
void RestartTalk(GuiEvent& event) {
  // The clicked button may be among the controls removed below, so both the hover pointer and the
  // event's pointer are dropped rather than left dangling.
  GUIHoverControl = nullptr;
  CGUIDialog& npc = GetNpcQuestDialogs().NpcSayDialog;
  npc.RemoveNonFixedControls();
  CGUIDialog::ClearFocus();
  event.control = nullptr;
  if (CGUIStatic* say = npc.GetStatic(kNpcTextStaticId)) say->SetTextNoResize(u"");
  npc.Refresh();
  const int32_t id = GetQuestTalkState().TalkNpcId;
  const auto found = NpcIndex.find(id);
  // With the NPC gone from the map the talk stops here, leaving the dialog emptied and the script
  // uncalled.
  if (found == NpcIndex.end() || found->second == nullptr) return;
  if (CGUIStatic* name = npc.GetStatic(kNpcNameStaticId);
      name != nullptr && g_pNPCNameTbl != nullptr)
    name->SetTextNoResize(g_pNPCNameTbl->GetName(id));
  // Runs last, because the script's output goes into the dialog that was just cleared.
  NpcSayHandler(ScriptState, found->second);
}

}  // namespace

bool NpcEventPageCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kExchangePage:
      return ShowExchangePage(event);
    case kTalkRestart:
      RestartTalk(event);
      return true;
    case 49249:
      ShowTextBox(1074299, 49262);
      return true;
    case 49336:
      HideOwnerDialogResetHover(event.control);
      return true;
    default:  // 49255 and 49326 have nothing to do.
      return true;
  }
}

}  // namespace vaelmoor
