/*
 * Moves shortcut text between the editor's rows and the cheat table's four tab lists, and opens,
 * closes and saves the editor. While a tab is edited its shortcuts live in the rows: FillTab reads
 * them out of the store list, and StoreRows adds them back when the tab or edit mode is left or
 * the save button is pressed. EmoticonShownTab in the UI state tells a tab switch whose rows are
 * on screen. A refused shortcut text stops a handler before it touches the store.
 */
#include "ui/events/emoticon_editor_handlers.h"
#include "ui/dialogs/emoticon_editor_rows.h"

#include <string>

#include "field/field_stage_port.h"
#include "gamedata/word_filter.h"
#include "gui/feature_window_port.h"
#include "gui/gui_check_box.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_list_box_mcol.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/notice_lines.h"
#include "stage/stage_state.h"
#include "state/emoticon_cheat_table.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "ui/dialogs/emoticon_list_dialogs.h"
#include "ui/dialogs/event_title_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

// Callers test this before StoreRows or ClearList, so a refusal leaves the store list as it was.
bool ShortcutTextPasses() {
  return EmoticonShortcutTextPasses(EmoticonShortcutEditText());
}

void RefuseShortcut() {
  AddTextNotice(1160116, 255, 50, 50, 1600);
}

void RefreshIfShown(CGUIDialog* d) {
  if (d != nullptr && d->visible != 0) d->Refresh();
}

// The rows' shortcuts appended to store list `tab`.
void StoreRows(int32_t tab) {
  // The list itself is not emptied here; a caller that wants the rows to replace it clears it
  // first, as the save does.
  const CGUIListBoxMCol* rows = EmoticonEditorRows();
  if (rows == nullptr) return;
  EmoticonCheatTable& store = GetEmoticonCheatTable();
  for (int32_t i = 0; i < rows->EmoticonRows.GetSize(); ++i) {
    const MColEmoticonRow* row = rows->GetNamedItem(i);
    if (row == nullptr) continue;
    // One row carries two emoticons, A and B, and can give two entries, one or none: an empty
    // shortcut is not stored.
    if (row->shortcutA[0] != 0) store.Add(tab, EmoticonCheat(row->emoticonA, row->shortcutA));
    if (row->shortcutB[0] != 0) store.Add(tab, EmoticonCheat(row->emoticonB, row->shortcutB));
  }
}

// The rows of tab `tab`: every word of its list with the shortcut its store list gives it.
void FillTab(int32_t tab) {
  // The rows are not emptied here, so callers run RemoveAllEmoticons first or the words would be
  // listed twice.
  CGUIListBoxMCol* rows = EmoticonEditorRows();
  if (rows == nullptr || tab < 0 || tab >= WordFilter::kListCount) return;
  const auto& stored = GetEmoticonCheatTable().List(tab);
  for (const WordFilterEntry& word : GetWordFilter().list(tab)) {
    std::u16string shortcut;
    // The first entry with the word's id wins: with (7, "a") before (7, "b"), word 7 shows "a". A
    // word without an entry gets an empty shortcut.
    for (const EmoticonCheat& entry : stored)
      if (entry.id == word.id) {
        shortcut = std::u16string(entry.Text());
        break;
      }
    rows->AddEmoticon(word.id, word.text, shortcut.c_str());
  }
}

// Puts the radios back on the tab still shown after a refused switch, since the pressed radio
// belongs to the other tab. With EmoticonShownTab 2 the radio kEmoticonListFirstTab + 2 is
// checked; a value outside 0 to 3 checks none.
void RestoreTabRadios() {
  CGUIDialog* d = EmoticonEditorDialog();
  if (d == nullptr) return;
  if (CGUIRadioButton* first = d->GetRadioButton(kEmoticonListFirstTab)) first->SetChecked(0, 1, 0);
  const int32_t shown = GetUiState().EmoticonShownTab;
  if (shown < 0 || shown > 3) return;
  if (CGUIRadioButton* r = d->GetRadioButton(kEmoticonListFirstTab + static_cast<uint32_t>(shown)))
    r->SetChecked(1, 1, 0);
}

std::u16string_view CharacterName() {
  if (g_pMyInfoState == nullptr) return {};
  return std::u16string_view(g_pMyInfoState->Character().characterName);
}

// The tab handlers' common steps: the shown rows are stored and tab `tab` is filled.
void ShowEmoticonTab(CGUIControl* control, int32_t tab) {
  CGUIDialog* d = control != nullptr ? control->dialog : nullptr;
  if (d == nullptr) return;
  d->RemoveNonFixedControls();
  const CGUICheckBox* box = d->GetCheckBox(kEmoticonListEditCheck);
  if (box == nullptr) return;
  // A reference into the UI state: assigning it at the end records the new tab for the next
  // switch.
  int32_t& shown = GetUiState().EmoticonShownTab;
  if (box->checked != 0 && !ShortcutTextPasses()) {
    RefuseShortcut();
    RestoreTabRadios();
    RefreshIfShown(d);
    return;
  }
  // The rows are stored before they are removed, because edits exist nowhere else until then.
  StoreRows(shown);
  if (CGUIListBoxMCol* rows = EmoticonEditorRows()) rows->RemoveAllEmoticons();
  FillTab(tab);
  shown = tab;
  // Clearing comes after FillTab, which reads this list. Going from tab 0 to 1 stores the rows in
  // list 0, fills them from list 1 and then empties list 1, so that leaving tab 1 stores its rows
  // into an empty list.
  if (tab == 0 || tab == 1) GetEmoticonCheatTable().ClearList(tab);
}

}  // namespace

void OnEmoticonEditorButton() {
  if (GetFieldStagePort().TutorialGuideExists() && IsSpecialStageDialogOpen()) {
    AddGMNotice(u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 0, 0, 1000);
    return;
  }
  if (GetFeatureWindowPort().IsTraGrMap()) return AddTextNotice(1065264, 255, 0, 0, 1600);
  CGUIDialog* editor = EmoticonEditorDialog();
  if (editor == nullptr) return;
  if (editor->visible != 0) {
    editor->SetVisible(0);
    return;
  }
  CGUIDialog::ClearFocus();
  editor->SetVisible(1);
  // The editor's focus is set after the top dialog has lost its own, so it holds even if that top
  // dialog is the editor.
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  editor->focus = 1;
  if (CGUIListBoxMCol* rows = EmoticonEditorRows()) {
    rows->RemoveAllEmoticons();
    FillTab(EmoticonChosenTab());
    rows->UpdateRects();
  }
  const CGUIDialog* bar = FindDialog(kEmoticonDialogId);
  // Without a shown bar the editor keeps its last position. Otherwise its left edge meets the
  // bar's right edge: x 100 and width 200 put it at 300.
  if (bar == nullptr || bar->visible == 0) return;
  editor->x = bar->x + bar->width;
  editor->y = bar->y;
  editor->UpdateRect();
  editor->Refresh();
}

void OnEmoticonEditCheck(CGUIControl* control) {
  CGUIDialog* d = control != nullptr ? control->dialog : nullptr;
  CGUICheckBox* box = d != nullptr ? d->GetCheckBox(kEmoticonListEditCheck) : nullptr;
  if (box == nullptr) return;
  const int32_t tab = EmoticonChosenTab();
  if (box->checked != 0) {
    GetEmoticonCheatTable().ClearList(tab);
    return;
  }
  if (!ShortcutTextPasses()) {
    RefuseShortcut();
    // The check goes back on, so edit mode goes on until the text passes.
    box->SetCheckedInternal(1, 0);
    RefreshIfShown(d);
    return;
  }
  StoreRows(tab);
}

void OnEmoticonEditorSave(CGUIControl* control) {
  const int32_t tab = EmoticonChosenTab();
  CGUIDialog* editor = EmoticonEditorDialog();
  CGUICheckBox* box = editor != nullptr ? editor->GetCheckBox(kEmoticonListEditCheck) : nullptr;
  CGUIDialog* own = control != nullptr ? control->dialog : nullptr;
  if (box != nullptr && box->checked != 0) {
    if (!ShortcutTextPasses()) {
      RefuseShortcut();
      RestoreTabRadios();
      RefreshIfShown(own);
      return;
    }
    box->SetCheckedInternal(0, 0);
  }
  // StoreRows only adds, so the old entries go first.
  GetEmoticonCheatTable().ClearList(tab);
  StoreRows(tab);
  // A result other than 0 means the file was written.
  if (GetEmoticonCheatTable().Save(CharacterName()) != 0) {
    CGUIDialog::ClearFocus();
    if (editor != nullptr) editor->SetVisible(0);
    return;
  }
  if (own == nullptr) return;
  if (CGUICheckBox* again = own->GetCheckBox(kEmoticonListEditCheck))
    again->SetCheckedInternal(1, 0);
  // With the check on again this call empties the chosen tab's list, so after a failed save the
  // shortcuts remain in the rows for another try.
  OnEmoticonEditCheck(control);
}

void OnEmoticonTab0Radio(CGUIControl* control) {
  ShowEmoticonTab(control, 0);
}

void OnEmoticonTab1Radio(CGUIControl* control) {
  ShowEmoticonTab(control, 1);
}

void OnEmoticonTab2Radio(CGUIControl* control) {
  ShowEmoticonTab(control, 2);
}

void OnEmoticonTab3Radio(CGUIControl* control) {
  ShowEmoticonTab(control, 3);
}

}  // namespace vaelmoor
