#include <string>

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"

namespace vaelmoor {
namespace {

struct NameListWindow {
  CGUIDialog* dialog;
  uint32_t list;
  size_t nameCell;
};

}  // namespace

void TakeSelectedListName(MyStage& stage, bool alsoWhisper) {
  MyStageEvents& events = stage.Events();
  const NameListWindow windows[] = {{FindDialog(28017), 28018, 1},
                                    {GUIManager.DialogHoldingControl(28014), 28014, 0},
                                    {FindDialog(28015), 28016, 0}};
  for (const NameListWindow& w : windows) {
    if (w.dialog == nullptr || w.dialog->visible == 0) continue;
    auto* list = dynamic_cast<CGUIListControl*>(w.dialog->GetControlById(w.list));
    const ListControlRow* row =
        list != nullptr ? list->GetRow(list->GetNextSelectedIndex(events.ListPickIndex)) : nullptr;
    if (row != nullptr && row->cells.size() > w.nameCell) {
      events.LetterTargetName = row->cells[w.nameCell];
      if (alsoWhisper) stage.Chat().WhisperTarget = events.LetterTargetName;
    }
    break;
  }
  events.ListPickIndex = -1;
}

}  // namespace vaelmoor
