/*
 * Runs the number entry: an opener hands over an answer object, the entry is shown with its
 * prompt, limits and first text, and the typed text is later turned into a number and checked
 * against a range. The pending answer lives in the shared NumberEntryState, while the OK button's
 * userValue1 says whether that answer counts. The two are written together in AnswerNumberEntry
 * and read together in NumberEntryPurpose, so code that changes one has to mind the other.
 */
#include "ui/dialogs/number_entry_request.h"

#include <limits>
#include <utility>

#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/number_entry_state.h"
#include "ui/dialogs/system_dialogs.h"

namespace vaelmoor {
namespace {

// The characters of the entry the number is read from.
constexpr size_t kEnteredNumberUnits = 32;

class CallbackAnswer final : public NumberEntryAnswer {
 public:
  CallbackAnswer(int32_t purpose, NumberEntryCallback callback)
      : purpose_(purpose), callback_(std::move(callback)) {}
  NumberEntryEnd OnNumberEntered(std::u16string_view text) override {
    // An empty std::function would throw when called, so an opener without a callback simply
    // closes the entry.
    return callback_ ? callback_(text) : NumberEntryEnd::kClose;
  }
  int32_t Purpose() const override { return purpose_; }

 private:
  int32_t purpose_;
  NumberEntryCallback callback_;
};

// The OK button of the entry as the manager lists it (the openers find it there), else of the
// system dialog not yet listed.
CGUIButton* EntryOk() {
  CGUIDialog* entry = FindDialog(kCountBoxDialogId);
  if (entry == nullptr) entry = &GetSystemDialogs().SecondSmallInputDialog;
  return entry->GetButton(kCountBoxOkButton);
}

}  // namespace

int32_t NumberEntryAnswer::Purpose() const {
  return kNumberEntryAnswerPurpose;
}

void AnswerNumberEntry(int32_t purpose, NumberEntryCallback callback) {
  AnswerNumberEntry(std::make_unique<CallbackAnswer>(purpose, std::move(callback)));
}

int32_t NumberEntryPurpose() {
  const CGUIButton* ok = EntryOk();
  const int32_t tag = ok != nullptr ? ok->userValue1 : 0;
  const NumberEntryAnswer* answer = GetNumberEntryState().answer.get();
  // The tag decides first: with a tag of 3 the result is 3 even if an older answer is still
  // stored. With tag 100 and no answer the result is 100 itself.
  return tag == kNumberEntryAnswerPurpose && answer != nullptr ? answer->Purpose() : tag;
}

void AnswerNumberEntry(std::unique_ptr<NumberEntryAnswer> answer) {
  // The assignment destroys an answer that was still pending, so an opener must not keep a pointer
  // to the old one.
  GetNumberEntryState().answer = std::move(answer);
  if (CGUIButton* ok = EntryOk()) ok->userValue1 = kNumberEntryAnswerPurpose;
}

void OpenNumberEntry(const NumberEntryRequest& request, std::unique_ptr<NumberEntryAnswer> answer) {
  CGUIDialog& entry = GetSystemDialogs().SecondSmallInputDialog;
  AnswerNumberEntry(std::move(answer));
  if (CGUIStatic* prompt = entry.GetStatic(kCountBoxPrompt))
    prompt->SetTextNoResize(StringText(request.prompt));
  CGUIIMEEditBox* edit = entry.GetIMEEditBox(kCountBoxEntry);
  if (edit != nullptr) {
    edit->maxBytes = edit->buffer.maxBytes = request.maxBytes;
    edit->maxWidth = edit->buffer.maxWidth = request.maxWidth;
  }
  entry.SetVisible(1);
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  if (edit != nullptr) {
    if (!request.keepText) edit->buffer.Clear();
    // The initial text goes in with keepText too, so a caller that keeps text and leaves `initial`
    // at its default inserts a "1" into it.
    edit->buffer.InsertRange(request.initial.data(),
                             request.initial.data() + request.initial.size());
    entry.RequestFocus(edit);
  }
  entry.focus = 1;
  entry.Refresh();
}

int64_t ReadEnteredNumber(std::u16string_view text) {
  if (text.size() > kEnteredNumberUnits) text = text.substr(0, kEnteredNumberUnits);
  int64_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') break;
    // Checked before multiplying, with room left for a 9, so the next line can't overflow. "12a3"
    // stops at the letter and gives 12.
    if (value > (std::numeric_limits<int64_t>::max() - 9) / 10)
      return std::numeric_limits<int64_t>::max();
    value = value * 10 + (c - u'0');
  }
  return value;
}

std::optional<int16_t> CountForI16(int64_t number) {
  if (number < 1 || number > std::numeric_limits<int16_t>::max()) return std::nullopt;
  return static_cast<int16_t>(number);
}

NumberEntryCallback CountAnswer(NumberEntryEnd (*step)(int64_t number)) {
  return [step](std::u16string_view text) { return step(ReadEnteredNumber(text)); };
}

}  // namespace vaelmoor
