/*
 * Reads the state of the emoticon shortcut editor straight from its controls. Everything starts
 * from the dialog found by id, so before the editor is built each reader falls back to null, tab 0
 * or an empty text. The text check joins three sources: the word filter, the stored shortcuts and
 * the editor's rows.
 */
#include "ui/dialogs/emoticon_editor_rows.h"

#include "gamedata/word_filter.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "state/emoticon_cheat_table.h"
#include "ui/dialogs/event_title_dialogs.h"

namespace vaelmoor {
namespace {

constexpr size_t kShortcutUnits = 11;  // a 12-character read buffer with its terminator

}  // namespace

CGUIDialog* EmoticonEditorDialog() {
  return FindDialog(kEmoticonListDialogId);
}

CGUIListBoxMCol* EmoticonEditorRows() {
  CGUIDialog* d = EmoticonEditorDialog();
  return d != nullptr ? d->GetListBoxMCol(kEmoticonListRows) : nullptr;
}

int32_t EmoticonChosenTab() {
  CGUIDialog* d = EmoticonEditorDialog();
  for (int32_t k = 0; d != nullptr && k < 4; ++k)
    if (const CGUIRadioButton* r =
            d->GetRadioButton(kEmoticonListFirstTab + static_cast<uint32_t>(k));
        r != nullptr && r->checked)
      return k;
  return 0;
}

std::u16string EmoticonShortcutEditText() {
  CGUIDialog* d = EmoticonEditorDialog();
  const CGUIIMEEditBox* edit = d != nullptr ? d->GetIMEEditBox(kEmoticonListShortcutEdit) : nullptr;
  // A copy, so the cut below leaves the edit box's own text alone. A text of 15 units comes back
  // as its first 11.
  std::u16string text = edit != nullptr ? edit->buffer.text : std::u16string();
  if (text.size() > kShortcutUnits) text.resize(kShortcutUnits);
  return text;
}

bool EmoticonShortcutTextPasses(const std::u16string& text) {
  const CGUIListBoxMCol* rows = EmoticonEditorRows();
  // All three must agree. When the editor has no rows list, the word filter and the store decide
  // alone.
  return GetWordFilter().IsUnlisted(text) != 0 && GetEmoticonCheatTable().IsTextFree(text) != 0 &&
         (rows == nullptr || rows->IsNameAbsent(text.c_str()) != 0);
}

}  // namespace vaelmoor
