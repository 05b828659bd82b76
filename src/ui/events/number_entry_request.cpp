/*
 * Opens the one number-entry dialog that its callers share: it fills in the prompt, limits and
 * starting text, and keeps the caller's answer object in the number-entry state. The OK button is
 * marked at the same time, so button and answer always change together. A new opening replaces the
 * answer kept from the one before.
 */
#include "ui/events/number_entry_request.h"

#include <utility>

#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/number_entry_state.h"

namespace vaelmoor {

void AnswerNumberEntry(std::unique_ptr<NumberEntryAnswer> answer) {
  GetNumberEntryState().answer = std::move(answer);
  if (CGUIButton* ok = GetSystemDialogs().SecondSmallInputDialog.GetButton(33003))
    ok->userValue1 = kNumberEntryAnswerPurpose;
}

void OpenNumberEntry(const NumberEntryRequest& request, std::unique_ptr<NumberEntryAnswer> answer) {
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  AnswerNumberEntry(std::move(answer));
  if (CGUIStatic* prompt = entry.GetStatic(33001))
    prompt->SetTextNoResize(StringText(request.prompt));
  CGUIIMEEditBox* edit = entry.GetIMEEditBox(33002);
  if (edit != nullptr) {
    // The limits go to both the control and its buffer, ahead of the insertion of the initial text
    // below.
    edit->maxBytes = edit->buffer.maxBytes = request.maxBytes;
    edit->maxWidth = edit->buffer.maxWidth = request.maxWidth;
  }
  entry.SetVisible(1);
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  if (edit != nullptr) {
    // With keepText the text of the last opening stays and the initial text is added to it.
    if (!request.keepText) edit->buffer.Clear();
    edit->buffer.InsertRange(request.initial.data(),
                             request.initial.data() + request.initial.size());
    entry.RequestFocus(edit);
  }
  entry.focus = 1;
  entry.Refresh();
}

}  // namespace vaelmoor
