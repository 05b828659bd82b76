/*
 * Moves one shared edit box around a grid of shortcut cells in answer to left presses. A press
 * first writes the box's text back to the cell under the box, then places the box on the pressed
 * cell and loads that cell's text. No member remembers the edited cell: MoveEditBox encodes it in
 * the box's position and OnMouse decodes it again. OnMouse returns false on every path, also after
 * a completed move.
 */
#include "ui/static/emoticon_shortcut_grid.h"

#include <algorithm>
#include <string>

#include "gamedata/word_filter.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_static.h"
#include "ui/dialogs/emoticon_editor_rows.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/text_boxes.h"

namespace vaelmoor {
namespace {

constexpr int32_t kGridRows = 7;
constexpr int32_t kGridColumns = 2;

char16_t* CellText(MColEmoticonRow& row, int32_t column) {
  return column == 0 ? row.shortcutA : row.shortcutB;
}

// At most kTextUnits - 1 characters are copied, so the terminator fits; a longer text is cut
// without notice.
void StoreCellText(MColEmoticonRow& row, int32_t column, const std::u16string& text) {
  char16_t* cell = CellText(row, column);
  const size_t n = std::min(text.size(), static_cast<size_t>(MColEmoticonRow::kTextUnits - 1));
  std::copy_n(text.begin(), n, cell);
  cell[n] = u'\0';
}

// The location formula is the inverse of the one in OnMouse, and both must change together. Row 3,
// column 1 gives x = 57 + 152 = 209 and y = 70 + 126 = 196.
void MoveEditBox(CGUIDialog& dialog, CGUIIMEEditBox& edit, int32_t row, int32_t column) {
  edit.buffer.Clear();
  edit.visible = 0;
  dialog.focus = 1;
  dialog.RequestFocus(&edit);
  edit.OnFocusIn();
  edit.SetSize(110, 16);
  edit.visible = 1;
  edit.SetLocation(57 + 152 * column, 70 + 42 * row);
}

}  // namespace

bool EmoticonShortcutGrid::OnMouse(CGUIStatic& control, const StaticMouse&) {
  CGUIDialog* dialog = control.dialog;
  if (dialog == nullptr) return false;
  const CGUICheckBox* check = dialog->GetCheckBox(kEmoticonListEditCheck);
  if (check == nullptr || check->checked == 0) return false;
  CGUIListBoxMCol* list = dialog->GetListBoxMCol(kEmoticonListRows);
  CGUIIMEEditBox* edit = dialog->GetIMEEditBox(kEmoticonListShortcutEdit);
  if (list == nullptr || edit == nullptr) return false;
  // Cell ids step by 10 per row: offset 31 is row 3, column 1. With the list scrolled to top 4,
  // the entry index is 1 + (4 + 3) * 2 = 15, so the chosen tab needs at least 16 entries for the
  // press to count.
  const auto offset = static_cast<int32_t>(control.id - kEmoticonListFirstGridCell);
  const int32_t r = offset / 10;
  const int32_t c = offset % 10;
  const int32_t top = list->scrollBar.position;
  const int32_t tab = EmoticonChosenTab();
  const int32_t index = c + (top + r) * 2;
  const auto entries = static_cast<int32_t>(GetWordFilter().list(tab).size());
  if (entries <= index) return false;
  // This is a copy, taken and checked before anything changes. A refused text leaves the box and
  // both cells as they were.
  const std::u16string text = EmoticonShortcutEditText();
  if (!EmoticonShortcutTextPasses(text)) {
    AddTextNotice(1160116, 255, 50, 50, 1600);
    return false;
  }
  // The box's place is the only record of the cell it edits, counted from the rows shown now.
  const int32_t edit_row = (edit->y - 68) / 42 + top;
  // For the box at (209, 196) the row is (196 - 68) / 42 = 3 and the column is (209 - 57) / 152 =
  // 1. An empty box stores nothing.
  const int32_t edit_column = (edit->x - 57) / 152;
  if (!text.empty()) {
    if (MColEmoticonRow* row = list->GetNamedItem(edit_row)) StoreCellText(*row, edit_column, text);
  }
  MoveEditBox(*dialog, *edit, r, c);
  // Loading comes after the store, so pressing the cell already being edited gets its text back.
  // The cell is then blanked, as its text now lives in the box until the next store.
  if (MColEmoticonRow* pressed = list->GetNamedItem(top + r)) {
    char16_t* cell = CellText(*pressed, c);
    edit->buffer.InsertRange(cell, cell + std::char_traits<char16_t>::length(cell));
    cell[0] = u'\0';
  }
  return false;
}

void EmoticonShortcutGrid::Register(StaticCaseTable& table) {
  for (int32_t r = 0; r < kGridRows; ++r)
    for (int32_t c = 0; c < kGridColumns; ++c)
      table.leftDowns.Register(kEmoticonListFirstGridCell + static_cast<uint32_t>(10 * r + c),
                               *this);
}

}  // namespace vaelmoor
