#include "stage/my_stage_list_names.h"

#include <cstdint>
#include <string>

#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "stage/my_stage.h"
#include "stage/my_stage_chat.h"
#include "stage/my_stage_events.h"

namespace vaelmoor {
namespace {

struct NameList {
  uint32_t dialogId;
  uint32_t listId;
  size_t nameCell;
};

constexpr NameList kNameLists[] = {{28017, 28018, 1}, {28013, 28014, 0}, {28015, 28016, 0}};

const CGUIListControl* FirstShownNameList(size_t& nameCell) {
  for (const NameList& entry : kNameLists) {
    const CGUIDialog* d = FindDialog(entry.dialogId);
    if (d == nullptr || d->visible == 0) continue;
    nameCell = entry.nameCell;
    return d->GetListControl(entry.listId);
  }
  return nullptr;
}

}  // namespace

void TakeSelectedListName(MyStage& stage, bool alsoWhisper) {
  MyStageEvents& events = stage.Events();
  size_t cell = 0;
  if (const CGUIListControl* list = FirstShownNameList(cell)) {
    const ListControlRow* row = list->GetRow(list->GetNextSelectedIndex(events.ListPickIndex));
    if (row != nullptr && row->cells.size() > cell) {
      events.LetterTargetName = row->cells[cell];
      if (alsoWhisper) stage.Chat().WhisperTarget = row->cells[cell];
    }
  }
  events.ListPickIndex = -1;
}

}  // namespace vaelmoor
