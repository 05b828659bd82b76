// The guild dialog's two boards and name table, the kept guild values, the relation question
// and its results, the guild question that declines itself, and the guild requests' results.
#include <algorithm>
#include <cstring>
#include <string>

#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/guild_messenger_ids.h"
#include "gui/guild_window_ids.h"
#include "gui/system_message.h"
#include "net/messenger_request_records.h"
#include "net/messenger_server.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kBoardRelationDialog = kGuildRelationDialogId;
constexpr size_t kBoardTextUnits = 256;
constexpr int32_t kBoardBoardTextBytes = 1280;
constexpr int32_t kBoardNameBytes = 20;
constexpr uint32_t kBoardGuildQuestionTimeoutMs = 10000;

// A text field of the message as wide text, read no further than the field or the message and
// cut to 256 characters.
std::u16string BoardFieldText(const uint8_t* message, int32_t length, int32_t offset,
                              int32_t size) {
  // A message that ends at or before the offset holds nothing of the field. The test also keeps
  // the subtraction below from going negative.
  if (message == nullptr || length <= offset) return {};
  const auto* start = reinterpret_cast<const char*>(message + offset);
  // A 1280-byte field at offset 2 of a 102-byte message leaves room for 100 bytes. The text then
  // ends at its NUL or after those 100 bytes, whichever comes first.
  const size_t room = std::min<size_t>(static_cast<size_t>(length - offset), size);
  std::u16string text =
      MultiByteToWide(ServiceCodePage(), std::string_view(start, strnlen(start, room)));
  if (text.size() > kBoardTextUnits) text.resize(kBoardTextUnits);
  return text;
}

uint32_t BoardWord(const uint8_t* message, int32_t length, int32_t offset) {
  // A word that the message does not hold whole reads 0, which callers cannot tell from a 0 that
  // was sent.
  return length >= offset + 4 ? GetLe32(message + offset) : 0;
}

// The guild dialog while its tab radio exists and is the selected one.
CGUIDialog* BoardGuildDialogOnTab(uint32_t radio) {
  CGUIDialog* dialog = FindDialog(kGuildMessengerDialogId);
  if (dialog == nullptr) return nullptr;
  const CGUIRadioButton* tab = dialog->GetRadioButton(radio);
  return tab != nullptr && tab->checked != 0 ? dialog : nullptr;
}

void BoardNotice(int32_t text_id) {
  NetShowMessage(NetString(text_id));
}

void BoardQuestion(const std::u16string& text, int32_t kind) {
  ShowSystemMessage(text.c_str(), kind, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
}

struct BoardResultText {
  int32_t result;
  int32_t text;
};

// The first row with the result gives the text. A result without a row says nothing, so a table
// lists just the results the player is told about.
void BoardNoticeByResult(const BoardResultText* rows, size_t count, int32_t result) {
  for (size_t i = 0; i < count; ++i)
    if (rows[i].result == result) return BoardNotice(rows[i].text);
}

// Takes the row count from the array's type, so a table can grow without a count to keep in step.
template <size_t N>
void BoardNoticeByResult(const BoardResultText (&rows)[N], int32_t result) {
  BoardNoticeByResult(rows, N, result);
}

}  // namespace

// Both boards run through here; `second` picks the tab, the kept record, the text control and the
// radio button. The tab test comes first, so a board that arrives while its tab is not selected is
// neither shown nor kept.
void CMessengerServer::ShowGuildBoard(const uint8_t* message, int32_t length, bool second) {
  CGUIDialog* dialog =
      BoardGuildDialogOnTab(second ? kGuildMessengerAllianceNoticeTab : kGuildMessengerNoticeTab);
  if (dialog == nullptr) return;
  auto& kept = second ? records_->board2 : records_->board;
  kept.fill(0);
  // A negative length is raised to 0 before it meets the unsigned size, so it copies nothing; a
  // long message is cut to the record.
  std::memcpy(kept.data(), message, std::min<size_t>(kept.size(), std::max(length, 0)));
  std::u16string text = BoardFieldText(message, length, 2, kBoardBoardTextBytes);
  // An empty board shows a stock text in place of a blank area. The kept record stays as it was
  // sent.
  if (text.empty()) text = NetString(1010046);
  if (CGUIStatic* shown = dialog->GetStatic(second ? kGuildMessengerAllianceNoticeText
                                                   : kGuildMessengerNoticeText)) {
    shown->width = 210;
    shown->SetTextNoResize(text.c_str());
  }
  if (CGUIRadioButton* radio = dialog->GetRadioButton(
          second ? kGuildMessengerAllianceNoticeRadioFirst : kGuildMessengerNoticeRadioFirst))
    radio->SetChecked(1, 1, 0);
  // Only the first board resets this value; the second leaves it alone.
  if (!second) boardValues[0] = 0;
}

void CMessengerServer::OnGuildBoard1(const uint8_t* message, int32_t length) {
  ShowGuildBoard(message, length, false);
}

void CMessengerServer::OnGuildBoard2(const uint8_t* message, int32_t length) {
  ShowGuildBoard(message, length, true);
}

void CMessengerServer::OnGuildNameTable(const uint8_t* message, int32_t length) {
  CGUIDialog* dialog = BoardGuildDialogOnTab(kGuildMessengerAllianceGuildsTab);
  // One name control stands for the whole page: without it nothing is written. The loop still
  // tests each control by itself.
  if (dialog == nullptr || dialog->GetStatic(kGuildMessengerAllianceGuild1Name) == nullptr) return;
  // The message holds three names at 2, 22 and 42, then three lines at 62, 82 and 102, each 20
  // bytes, so the last ends before byte 122. The table pairs each name with its own line.
  static constexpr struct {
    int32_t offset;
    uint32_t control;
  } kNames[] = {{2, kGuildMessengerAllianceGuild1Name},  {62, kGuildMessengerAllianceGuild1Line},
                {22, kGuildMessengerAllianceGuild2Name}, {82, kGuildMessengerAllianceGuild2Line},
                {42, kGuildMessengerAllianceGuild3Name}, {102, kGuildMessengerAllianceGuild3Line}};
  for (const auto& n : kNames)
    if (CGUIStatic* shown = dialog->GetStatic(n.control))
      shown->SetTextNoResize(BoardFieldText(message, length, n.offset, kBoardNameBytes).c_str());
}

// The values are only kept here, not shown. Clearing first makes the bytes past a short message
// read 0.
void CMessengerServer::OnGuildValues(const uint8_t* message, int32_t length) {
  records_->guildValues.fill(0);
  std::memcpy(records_->guildValues.data(), message,
              std::min<size_t>(records_->guildValues.size(), std::max(length, 0)));
}

void CMessengerServer::OnRelationRequest(const uint8_t* message, int32_t length) {
  const std::u16string name = BoardFieldText(message, length, 2, kBoardNameBytes);
  const uint32_t kind = BoardWord(message, length, 24);
  // A kind other than 0 or 1 has no text of its own; its question stays empty.
  std::u16string text;
  if (kind == 0) text = FormatW(NetString(1061071), std::u16string_view(name));
  if (kind == 1) text = FormatW(NetString(1061073), std::u16string_view(name));
  BoardQuestion(text, 37597);
  // The question's answers (3159) send the asking guild's name and the kind back.
  g_NetState.messengerQuestions.requestName = name.substr(0, kBoardNameBytes - 1);
  g_NetState.messengerQuestions.requestValue = kind;
  records_->relationRequest.fill(0);
  std::memcpy(records_->relationRequest.data(), message,
              std::min<size_t>(records_->relationRequest.size(), std::max(length, 0)));
}

// The result word is at 4. The relation dialog is hidden whatever the result, even for one that
// has no text.
void CMessengerServer::OnRelationResult(const uint8_t* message, int32_t length) {
  static constexpr BoardResultText kTexts[] = {{0, 1061096}, {1, 1061075}};
  BoardNoticeByResult(kTexts, static_cast<int32_t>(BoardWord(message, length, 4)));
  if (CGUIDialog* dialog = FindDialog(kBoardRelationDialog)) {
    CGUIDialog::ClearFocus();
    dialog->SetVisible(0);
  }
}

// Reads the same word as the result above but has its own texts, and leaves the relation dialog as
// it is.
void CMessengerServer::OnRelationResult2(const uint8_t* message, int32_t length) {
  static constexpr BoardResultText kTexts[] = {{0, 1061097}, {1, 1061076}};
  BoardNoticeByResult(kTexts, static_cast<int32_t>(BoardWord(message, length, 4)));
}

void CMessengerServer::OnGuildQuestion(const uint8_t* message, int32_t length) {
  const std::u16string name = BoardFieldText(message, length, 2, kBoardNameBytes);
  // Without a name no question is shown, and the timer of one already open is not touched.
  if (name.empty()) return;
  BoardQuestion(FormatW(NetString(1051003), std::u16string_view(name)), 37653);
  // The time and the flag start the wait that DeclineStaleGuildQuestion ends. A new question
  // starts it afresh.
  guildQuestionTime = TickCount();
  guildQuestionOpen = 1;
}

// Ends the question, for the timeout as well. Clearing the flag keeps a later
// DeclineStaleGuildQuestion from answering the same question again.
void CMessengerServer::AnswerGuildQuestion(uint32_t answer) {
  CloseSystemMessage();
  guildQuestionOpen = 0;
  guildQuestionTime = 0;
  MessengerMsg3302 reply;
  MessengerMsg3302::Init(reply);
  reply.value = answer;
  SendMsg<3302>(reply.bytes());
}

// Has to be called repeatedly, since nothing else here watches the time. A question opened at tick
// 5000 is declined by the first call at tick 15000 or later, with the answer 1.
void CMessengerServer::DeclineStaleGuildQuestion() {
  if (guildQuestionOpen != 0 && TickCount() - guildQuestionTime >= kBoardGuildQuestionTimeoutMs)
    AnswerGuildQuestion(1);
}

void CMessengerServer::OnGuildQuestionResult(const uint8_t* message, int32_t length) {
  static constexpr BoardResultText kTexts[] = {
      {0, 1051016},  {-1, 1051020}, {-2, 1051038}, {-4, 1051079},  {-5, 1010062}, {-6, 1051013},
      {-7, 1051019}, {-8, 1052015}, {-9, 1051085}, {-10, 1051012}, {-11, 1051078}};
  // The failures are negative, so the word must be cast to signed before the look-up: 0xFFFFFFFF
  // is -1 and gives 1051020. -3 has no row and stays silent.
  BoardNoticeByResult(kTexts, static_cast<int32_t>(BoardWord(message, length, 4)));
}

// The word that counts here is at 8, not at 4 as in most of the other results; anything but 0 is
// silent.
void CMessengerServer::OnGuildResult3109(const uint8_t* message, int32_t length) {
  if (BoardWord(message, length, 8) == 0) BoardNotice(1051112);
}

void CMessengerServer::OnGuildResult3131(const uint8_t* message, int32_t length) {
  // Set for every result, before the result is looked at, so even one without a text marks the
  // answer as arrived.
  guildJoinResultArrived = 1;
  const int32_t result = static_cast<int32_t>(BoardWord(message, length, 4));
  switch (result) {
    case 0:
      // Only the success carries a name, in the 20 bytes from 8, and its text is formatted with
      // it. That is why it is not a row of the table below.
      NetShowMessage(
          FormatW(NetString(1051102), std::u16string_view(BoardFieldText(message, length, 8, 20))));
      return;
    case 5:
      // This result opens a question in a system message instead of giving a notice.
      BoardQuestion(NetString(1051084), 37637);
      return;
    default: {
      // Results 1, 2, 3, 10 and 11 share one text. One that is not listed, such as 6, says
      // nothing.
      static constexpr BoardResultText kTexts[] = {{1, 1051116},  {2, 1051116},  {3, 1051116},
                                                   {10, 1051116}, {11, 1051116}, {4, 1051118},
                                                   {20, 1051076}};
      BoardNoticeByResult(kTexts, result);
      return;
    }
  }
}

void CMessengerServer::OnGuildResult3133(const uint8_t* message, int32_t length) {
  static constexpr BoardResultText kTexts[] = {{0, 1051106}, {1, 1051103}};
  BoardNoticeByResult(kTexts, static_cast<int32_t>(BoardWord(message, length, 4)));
}

// Results 0, 1 and 2 each have a text; any other is silent.
void CMessengerServer::OnGuildResult3136(const uint8_t* message, int32_t length) {
  static constexpr BoardResultText kTexts[] = {{0, 1051109}, {1, 1051108}, {2, 1044051}};
  BoardNoticeByResult(kTexts, static_cast<int32_t>(BoardWord(message, length, 4)));
}

void CMessengerServer::OnGuildResult3315(const uint8_t* message, int32_t length) {
  static constexpr BoardResultText kTexts[] = {{0, 1051074}, {1, 1051072}};
  BoardNoticeByResult(kTexts, static_cast<int32_t>(BoardWord(message, length, 4)));
}

}  // namespace vaelmoor
