/*
 * Sends the question a game master typed for the OX quiz, with the answer chosen by the button
 * that was clicked. Both button handlers lead into SendOxQuizQuestion, which reads the edit box,
 * tests the text, builds message 494 and then clears and hides the window.
 */
#include "ui/events/ox_quiz_buttons.h"

#include <array>
#include <cstdint>
#include <string>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "field/field_server.h"
#include "gamedata/word_filter.h"
#include "gui/gui_dialog.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/ox_quiz_ids.h"
#include "platform/code_page.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr int32_t kOxQuestionUnits = 400;
// The answer byte sits at 12, directly before the question, which fills bytes 13 to 412 of the
// 416-byte message.
constexpr size_t kOxQuestionField = 13;
constexpr size_t kOxQuestionBytes = 400;

bool OxQuizGameMaster() {
  const int32_t level = AccountLevel.load();
  return level >= 1 && level <= 3;
}

void SendOxQuizQuestion(uint8_t answer) {
  CGUIDialog* window = FindDialog(kOxQuizGmWindow);
  CGUIIMEEditBox* edit = window != nullptr ? window->GetIMEEditBox(kOxQuizQuestionEdit) : nullptr;
  if (edit == nullptr) return;
  std::array<char16_t, kOxQuestionUnits> buffer{};
  // A text too long for the question field reads as empty.
  edit->buffer.GetTextW(buffer.data(), kOxQuestionUnits, ClientCodePage, 0);
  const std::u16string question(buffer.data());
  if (question.empty()) {
    if (OxQuizGameMaster()) ShowTextBox(1010057);
    return;
  }
  if (ContainsFilteredWord(question.c_str()) != 0 && OxQuizGameMaster())
    return AddTextNotice(1043030, 255, 0, 0, 1600);
  auto m = NewUnnumberedFieldMessage<416>(494);
  m[12] = answer;
  PutCodePageField(m.data() + kOxQuestionField, kOxQuestionBytes, ClientCodePage, question);
  GetFieldServer().SendMsg494(m.data());
  // The text is cleared after the send and not before the tests, so a refused question stays in
  // the box to be corrected.
  edit->buffer.Clear();
  if (window->visible != 0) window->SetVisible(0);
  CGUIDialog::ClearFocus();
}

}  // namespace

void OnOxQuizAnswerO() {
  SendOxQuizQuestion(1);
}

void OnOxQuizAnswerX() {
  SendOxQuizQuestion(0);
}

}  // namespace vaelmoor
