/*
 * Copies player names from list windows into the stage's letter and whisper fields, and draws the
 * bonus tooltip at the mouse. The name functions leave the earlier name in place when no usable
 * row is found.
 */
#include <string>

#include "core/app_globals.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/messenger_window_ids.h"
#include "gui/minimap_ids.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"
#include "stage/my_stage_mouse_data.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/scene_draw_support.h"

namespace vaelmoor {
namespace {

// The column holding the name differs by list: cell 1 in the area list, cell 0 in the friend and
// guild lists.
struct NameListWindow {
  CGUIDialog* dialog;
  uint32_t list;
  size_t nameCell;
};

}  // namespace

void TakeSelectedListName(MyStage& stage, bool alsoWhisper) {
  MyStageEvents& events = stage.Events();
  const NameListWindow windows[] = {
      {FindDialog(kMinimapAreaListDialogId), kMinimapAreaList, 1},
      {GUIManager.DialogHoldingControl(kMinimapFriendList), kMinimapFriendList, 0},
      {FindDialog(kMinimapGuildListDialogId), kMinimapGuildList, 0}};
  for (const NameListWindow& w : windows) {
    if (w.dialog == nullptr || w.dialog->visible == 0) continue;
    auto* list = dynamic_cast<CGUIListControl*>(w.dialog->GetControlById(w.list));
    const ListControlRow* row =
        list != nullptr ? list->GetRow(list->GetNextSelectedIndex(events.ListPickIndex)) : nullptr;
    // The cell count is checked before indexing: an area row with one cell fails 1 > 1 and changes
    // nothing.
    if (row != nullptr && row->cells.size() > w.nameCell) {
      events.LetterTargetName = row->cells[w.nameCell];
      if (alsoWhisper) stage.Chat().WhisperTarget = events.LetterTargetName;
    }
    // The first visible window ends the search even if it gave no name, so the array order sets
    // priority.
    break;
  }
  // Cleared on every path, so a pick index serves one call only.
  events.ListPickIndex = -1;
}

void TakeLetterListName(MyStage& stage) {
  MyStageEvents& events = stage.Events();
  const CGUIDialog* messenger = FindDialog(kMessengerDialogId);
  const CGUIListControl* list =
      messenger != nullptr ? messenger->GetListControl(kMessengerFriendList) : nullptr;
  const ListControlRow* row = list != nullptr ? list->GetRow(events.LetterRowIndex) : nullptr;
  if (row != nullptr && row->cells.size() > 1) events.LetterReplyName = row->cells[1];
}

void DrawBonusHint(MyStage&) {
  for (uint32_t id : {70712u, 70692u, 70773u})
    if (IsDialogVisible(id)) return;
  StageState& s = GetStageState();
  if (s.BonusHintHover == 0) {
    // Fades by 0.1 a call and stops once at or below 0.5, not at zero.
    if (s.BonusHintAlpha > 0.5f) s.BonusHintAlpha -= 0.1f;
    SelectDefaultFont();
    return;
  }
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  if (s.BonusMode == 2) {
    text->AddParagraph(StringText(193001), 0x11000, 0.8f, 0xFFA5FB29u);
    text->AddParagraph(std::u16string(StringText(193002)) + s.BonusTimeText, 0x10000, 1.0f,
                       0xFFFFFFFFu);
  } else {
    text->penY -= 3;
    text->AddParagraph(StringText(193000), 0x11000, 0.6f, 0xFFFF0000u);
    text->AddParagraph(StringText(193002), 0x10000, 1.0f, 0xFF7F7F7Fu);
  }
  // The paragraphs added above are shown together here, 30 below the mouse position.
  text->FlushAsTooltip(MouseX.load(), MouseY.load() + 30, false, false, false);
  if (s.BonusHintAlpha < 1.0f) s.BonusHintAlpha += 0.1f;
  SelectDefaultFont();
}

}  // namespace vaelmoor
