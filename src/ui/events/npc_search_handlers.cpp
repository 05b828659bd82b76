/*
 * Carries the player from a typed NPC name to a route on the map. The search button reads the name
 * box and hands the text to the stage, and the yes-reply routes to the row that was asked about.
 * That row waits in ListControlQuestionRow between question and answer, where -1 means none; the
 * stop button and the no-reply both put it back to -1.
 */
#include "ui/events/npc_search_handlers.h"

#include <array>
#include <string>

#include "core/code_page_fonts.h"
#include "gui/daily_mission_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/parcel_search_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_routes_data.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

// The array that receives the text has one unit more than this, for the zero at which the string
// built from it ends.
constexpr size_t kSearchUnits = 47;

// 24341: the search starts over (the name box empty and focused, its focus-in run once, the
// list empty) and the NPC target is forgotten.
void OnNpcSearchStop() {
  if (CGUIDialog* search = FindDialog(kNpcSearchDialogId)) {
    if (CGUIIMEEditBox* edit = search->GetIMEEditBox(kNpcSearchNameEdit)) {
      edit->buffer.Clear();
      // Read before RequestFocus, because afterwards the edit can hold the focus either way.
      // OnFocusIn is run by hand just for an edit that had the focus already.
      const bool focused = GUIFocusControl == edit;
      search->RequestFocus(edit);
      if (focused) edit->OnFocusIn();
    }
    if (CGUIListControl* list = search->GetListControl(kNpcSearchResultList)) {
      list->RemoveAllRows();
      list->UpdateRects();
    }
  }
  ListControlQuestionRow = -1;
  if (g_pMyStage != nullptr) ClearNpcTarget(*g_pMyStage);
}

}  // namespace

void OnNpcSearchButton() {
  // A search is a daily mission of its own (kind 11) from level 11 on, found or not.
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Character().level >= 11)
    GetDailyMissionPort().ReportMission(11);
  std::array<char16_t, kSearchUnits + 1> typed{};
  const CGUIDialog* window = FindDialog(kNpcSearchDialogId);
  const CGUIIMEEditBox* edit =
      window != nullptr ? window->GetIMEEditBox(kNpcSearchNameEdit) : nullptr;
  if (edit != nullptr)
    edit->buffer.GetTextW(typed.data(), static_cast<int32_t>(typed.size()), ClientCodePage, 0);
  const std::u16string text(typed.data());
  // The size counts UTF-16 units. A missing window or edit leaves the array zeroed, so it ends
  // here as an empty text does.
  if (text.size() < 2) return ShowTextBox(1010033);
  if (g_pMyStage != nullptr) SearchNpcsByText(*g_pMyStage, text);
}

bool NpcSearchCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kNpcSearchOkButton:
      OnNpcSearchButton();
      return true;
    case kNpcSearchStopButton:
      OnNpcSearchStop();
      return true;
    case 24344:
      HideOwnerDialogResetHover(event.control);
      if (g_pMyStage != nullptr) RouteToSearchResult(*g_pMyStage);
      return true;
    case 24345:
      HideOwnerDialogResetHover(event.control);
      ListControlQuestionRow = -1;
      return true;
    default:
      return true;
  }
}

}  // namespace vaelmoor
