// The keyboard battle quiz's windows: their sprites and building, and the question and ranking
// messages' filling of them.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/quiz/kb_quiz_event.h"
#include "field/field_server.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/text_routines.h"
#include "gamedata/word_filter.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_codes.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/minimap_ids.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/code_page.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/chat_line.h"
#include "tables/string_tbl.h"
#include "ui/events/gui_event_callback.h"

namespace vaelmoor {
namespace {

int32_t QuizFrameWidth(jSprite* sprite) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, 0);
  SpriteRect box{};
  return f != nullptr && f->GetRect(&box) ? box.right - box.left : 0;
}

int32_t QuizFrameHeight(jSprite* sprite) {
  jSpriteFrame* f = SpriteSet::GetFrame(sprite, 0);
  SpriteRect box{};
  return f != nullptr && f->GetRect(&box) ? box.bottom - box.top : 0;
}

// The dialog takes a raw pointer to the background and its size from frame 0, so the sprites must
// be loaded first and must outlast the window's drawing.
void BeginQuizDialog(CGUIDialog& d, uint32_t id, jSprite* background) {
  d.callback = &OnGUIEvent;
  d.id = id;
  d.sprite = background;
  d.frameIndex = 0;
  d.width = QuizFrameWidth(background);
  d.height = QuizFrameHeight(background);
}

// Each window starts hidden. The list check keeps it from being entered twice, since the
// destructor removes a single entry per window.
void FinishQuizDialog(CGUIDialog& d) {
  d.SetVisible(0);
  d.Refresh();
  if (GUIManager.dialogList.IndexOf(&d) < 0) GUIManager.dialogList.Add(&d);
}

// A code-page name of at most 20 bytes, its end the first zero or the field's end.
std::u16string QuizName(const uint8_t* field) {
  // The field need not contain a zero: strnlen stops at 20 bytes, so the read stays inside the
  // name.
  const auto* start = reinterpret_cast<const char*>(field);
  std::u16string name =
      MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, 20)));
  if (name.size() > 20) name.resize(20);
  return name;
}

// Shows a line that was added hidden. The caller supplies the width, as the text is set without
// resizing.
void SetQuizLine(CGUIDialog& d, uint32_t id, const std::u16string& text, int32_t width) {
  CGUIStatic* line = d.GetStatic(id);
  if (line == nullptr) return;
  line->SetTextNoResize(text.c_str());
  line->width = width;
  line->visible = 1;
}

// The focus goes from the last dialog of the manager's list to the opened window.
void HandQuizFocus(CGUIDialog& opened) {
  const int32_t count = GUIManager.dialogList.GetSize();
  if (count > 0)
    if (CGUIDialog* last = GUIManager.dialogList.GetAt(count - 1)) last->OnFocusOut();
  opened.OnFocusIn();
}

// Adds five hidden lines with the ids first to first + 4, 16 pixels apart: y is 50, 66, 82, 98 and
// 114. FillRanking finds them by the same ids.
void AddRankLines(CGUIDialog& d, uint32_t first) {
  for (uint32_t i = 0; i < 5; ++i) {
    CGUIStatic* line = nullptr;
    if (d.AddStatic(first + i, 23, 50 + 16 * static_cast<int32_t>(i), nullptr, 0, 1, &line) &&
        line != nullptr)
      line->visible = 0;
  }
}

// The question and answer boxes: 200 bytes, 1800 pixels, multi-line with 15-pixel lines.
CGUIIMEEditBox* AddQuizEditBox(CGUIDialog& d, uint32_t id, const char16_t* text, int32_t x,
                               int32_t y) {
  CGUIIMEEditBox* box = nullptr;
  if (!d.AddIMEEditBox(id, text, 200, 1800, x, y, 350, 110, 0, &box) || box == nullptr)
    return nullptr;
  box->multiLine = 1;
  box->lineSpacing = 15;
  return box;
}

constexpr size_t kTypedCharacters = 400;
constexpr size_t kQuizTextBytes = 255;  // of the message's 256-byte field, NUL-terminated
// 12 header bytes and the 256-byte text field.
constexpr uint16_t kQuizMessageBytes = 268;

// The typed text as the message carries it; empty when a check refused it (with its notice).
// `filterLevels` is the highest account level whose filtered words are refused.
bool QuizTextPasses(const std::u16string& text, int32_t filterLevels) {
  // The account level decides what is refused and what is said. Empty text is refused at each
  // level, but only levels 1 to 3 see the notice. Filtered words stop levels 1 to filterLevels:
  // with 2, as for a question, level 3 passes; with 3, as for an answer, it does not.
  const int32_t level = AccountLevel.load();
  if (text.empty()) {
    if (level >= 1 && level <= 3)
      ShowSystemMessage(StringText(1010057), kPlainNoticeKind, 1, 0, 0, 0, 0, 8.0f, 53.0f,
                        0xFFFFFFFFu);
    return false;
  }
  if (level >= 1 && level <= filterLevels && ContainsFilteredWord(text.c_str()) != 0) {
    MainNoticeLines.AddLine(StringText(1043030), 255, 0, 0, 1600);
    return false;
  }
  return true;
}

// Messages 827 and 829: the header, then the text cut to 255 bytes on a whole character.
std::array<uint8_t, kQuizMessageBytes> QuizTextMessage(uint16_t type, const std::u16string& text) {
  // The buffer starts as zeros and at most 255 bytes go into the 256-byte field at offset 12, so
  // the last byte remains the terminator. The cut to 400 characters comes first, the byte limit
  // second.
  std::array<uint8_t, kQuizMessageBytes> m{};
  WriteFieldMsgHeader(m.data(), type, kQuizMessageBytes, 0);
  const std::u16string_view typed =
      std::u16string_view(text).substr(0, std::min(text.size(), kTypedCharacters));
  const std::string bytes = NarrowWithin(ClientCodePage, typed, kQuizTextBytes);
  std::memcpy(m.data() + 12, bytes.data(), std::min(bytes.size(), kQuizTextBytes));
  return m;
}

CGUIIMEEditBox* QuizEditBox(CGUIDialog& d, uint32_t id) {
  CGUIControl* control = d.GetControlById(id);
  return control != nullptr && control->type == kGuiIMEEditBox
             ? static_cast<CGUIIMEEditBox*>(control)
             : nullptr;
}

}  // namespace

// The edit box and OK button are added anew at each opening, after the non-fixed controls are
// removed, so the box begins empty. Centring and refreshing come last, with the controls in place.
void KbQuizEvent::OpenQuestionEntry() {
  CGUIDialog::ClearFocus();
  questionDialog.SetVisible(1);
  HandQuizFocus(questionDialog);
  questionDialog.RemoveNonFixedControls();
  if (CGUIIMEEditBox* box = AddQuizEditBox(questionDialog, kKbQuizQuestionEdit, u"", 34, 55)) {
    questionDialog.RequestFocus(box);
    box->OnFocusIn();
    box->focus = 1;
  }
  questionDialog.AddButton(kKbQuizQuestionOkButton, 181, 195, sprites[kQuestionOk].get(), 0, 0,
                           nullptr);
  questionDialog.CenterOnScreen(0, 0);
  questionDialog.Refresh();
}

void KbQuizEvent::SendQuestion() {
  CGUIIMEEditBox* box = QuizEditBox(questionDialog, kKbQuizQuestionEdit);
  // A missing edit box reads as empty text, which QuizTextPasses refuses; past that check `box` is
  // therefore not null and can be cleared.
  const std::u16string text = box != nullptr ? box->buffer.text : std::u16string();
  if (!QuizTextPasses(text, 2)) return;
  GetFieldServer().SendMsg827(QuizTextMessage(827, text).data());
  box->buffer.Clear();
  questionDialog.SetVisible(0);
  CGUIDialog::ClearFocus();
  questionDialog.Refresh();
  // OnQuestion reads this to keep the answer window closed on the client that asked. A refused
  // text returns earlier and leaves it unset.
  isQuestioner = 1;
}

// The window closes but the state stays 4, so the countdown and its panel go on after the answer.
// A refused text leaves the window and the typed text as they were.
void KbQuizEvent::SendAnswer() {
  CGUIIMEEditBox* box = QuizEditBox(answerDialog, kKbQuizAnswerEdit);
  const std::u16string text = box != nullptr ? box->buffer.text : std::u16string();
  if (!QuizTextPasses(text, 3)) return;
  GetFieldServer().SendMsg829(QuizTextMessage(829, text).data());
  box->buffer.Clear();
  answerDialog.SetVisible(0);
  CGUIDialog::ClearFocus();
  answerDialog.Refresh();
}

std::u16string KbQuizEvent::RankingLine(int32_t rank, const std::u16string& name, int32_t points) {
  // The server's texts say "st" for every rank.
  return FormatW(u"%dst [%s]        %d P", rank, name.c_str(), points);
}

void KbQuizEvent::LoadSprites() {
  // The order must follow SpriteIndex, because entry i is loaded into sprites[i]; a file added
  // here needs its enumerator at the same place. The round and final close buttons load one file
  // into two slots.
  const char16_t* files[kSpriteCount] = {
      u"Dialog_KB_Quest.spr",        u"Btn_KB_Quest_OK.spr",      u"Dialog_KB_Answer.spr",
      u"Btn_KB_Answer_OK.spr",       u"Dialog_Round_Ranking.spr", u"Btn_Close5616.spr",
      u"Dialog_Final_Ranking.spr",   u"Btn_Close5616.spr",        u"OX_NUMBER.spr",
      u"fatewar_timeAndScoreUI.spr", u"fatewar_timenumber.spr"};
  for (size_t i = 0; i < kSpriteCount; ++i) LoadUISprite(sprites[i], files[i]);
}

void KbQuizEvent::ReleaseSprites() {
  for (auto& sprite : sprites) sprite.reset();
  // Publishing after the release replaces the shared digit pointer with null, so the answer
  // window's statics are not left with a destroyed sprite.
  PublishAnswerFigures();
}

// windowsBuilt lets the controls be added once in the object's life. The sprites are loaded first
// because the windows and buttons below take pointers to them.
void KbQuizEvent::BuildDialogs() {
  if (windowsBuilt) return;
  windowsBuilt = true;
  LoadSprites();
  BeginQuizDialog(questionDialog, kQuestionDialogId, sprites[kQuestionBack].get());
  questionDialog.captionHeight = 20;
  questionDialog.AddButton(kKbQuizQuestionOkButton, 117, 154, sprites[kQuestionOk].get(), 0, 0,
                           nullptr);
  questionDialog.CenterOnScreen(0, 0);
  FinishQuizDialog(questionDialog);

  BeginQuizDialog(answerDialog, kAnswerDialogId, sprites[kAnswerBack].get());
  const int32_t places[3][3] = {{71124, 30, 77}, {71123, 71, 56}, {71122, 317, 169}};
  for (const auto& [id, x, y] : places) {
    CGUIStatic* s = nullptr;
    if (answerDialog.AddStatic(static_cast<uint32_t>(id), x, y, nullptr, 0, 0, &s) && s != nullptr)
      s->visible = 0;
  }
  if (CGUIIMEEditBox* box =
          AddQuizEditBox(answerDialog, kKbQuizAnswerEdit, StringText(1010057), 34, 225)) {
    answerDialog.RequestFocus(box);
    box->buffer.Clear();
    box->OnFocusIn();
  }
  FinishQuizDialog(answerDialog);

  BeginQuizDialog(roundRankDialog, kRoundRankDialogId, sprites[kRoundBack].get());
  AddRankLines(roundRankDialog, kKbQuizFirstRankLine);
  FinishQuizDialog(roundRankDialog);

  BeginQuizDialog(finalRankDialog, kFinalRankDialogId, sprites[kFinalBack].get());
  AddRankLines(finalRankDialog, 71133);
  AddRankLines(finalRankDialog, 71138);
  FinishQuizDialog(finalRankDialog);
  // A change of screen resolution centres the four again.
  RelayoutDialogSlots[kRelayoutKbQuiz1] = &questionDialog;
  RelayoutDialogSlots[kRelayoutKbQuiz2] = &answerDialog;
  RelayoutDialogSlots[kRelayoutKbQuiz3] = &roundRankDialog;
  RelayoutDialogSlots[kRelayoutKbQuiz4] = &finalRankDialog;
}

// The text field starts at byte 16 and is read up to its first zero or for 256 bytes, which fits
// the 272 bytes OnQuestion demands.
void KbQuizEvent::FillQuestion(const uint8_t* message) {
  CGUIDialog::ClearFocus();
  const auto* text = reinterpret_cast<const char*>(message + 16);
  std::u16string question =
      MultiByteToWide(ClientCodePage, std::string_view(text, strnlen(text, 256)));
  if (question.size() > 400) question.resize(400);
  SetQuizLine(answerDialog, kKbQuizQuestionText, question, answerDialog.width - 50);
  for (uint32_t id : {kKbQuizDigitsB, kKbQuizDigitsA})
    if (CGUIStatic* s = answerDialog.GetStatic(id)) s->visible = 1;
  HandQuizFocus(answerDialog);
  // The OK button is added with the first question; later questions find it by its id and do not
  // add another.
  if (answerDialog.GetControlById(kKbQuizAnswerOkButton) == nullptr)
    answerDialog.AddButton(kKbQuizAnswerOkButton, 181, 367, sprites[kAnswerOk].get(), 0, 0,
                           nullptr);
  answerDialog.CenterOnScreen(0, 0);
  answerDialog.Refresh();
}

// For rank index i the name is at 12 + 20i, the points at 112 + 4i and the further name at 132 +
// 20i. With i = 4 these are 92, 128 and 212, the last field ending at 232, so `further` may be set
// only for a message of that length.
void KbQuizEvent::FillRanking(CGUIDialog& dialog, const uint8_t* message, uint32_t firstLine,
                              bool further) {
  const int32_t width = answerDialog.width - 10;
  for (uint32_t i = 0; i < 5; ++i) {
    const int32_t points = static_cast<int32_t>(GetLe32(message + 112 + 4 * i));
    SetQuizLine(dialog, firstLine + i,
                RankingLine(static_cast<int32_t>(i) + 1, QuizName(message + 12 + 20 * i), points),
                width);
    if (further)
      SetQuizLine(dialog, firstLine + 5 + i,
                  FormatW(u"[%s]", QuizName(message + 132 + 20 * i).c_str()), width);
  }
  // The dialog's address tells the two rankings apart and picks the close button's id, position
  // and sprite; the button is added only while its id is absent.
  const bool round = &dialog == &roundRankDialog;
  const uint32_t close = round ? 71131 : 71143;
  if (dialog.GetControlById(close) == nullptr)
    dialog.AddButton(close, 105, round ? 190 : 330,
                     sprites[round ? kRoundClose : kFinalClose].get(), 0, 0, nullptr);
  CGUIDialog::ClearFocus();
}

void KbQuizEvent::PlaceRanking(CGUIDialog& dialog) {
  HandQuizFocus(dialog);
  dialog.CenterOnScreen(0, 0);
  dialog.Refresh();
}

void KbQuizEvent::Draw() {
  if (!IsKbQuizMap()) return;
  if (state == 2 && IsViewFlagOn()) ToggleViewFlagDialogs(true);
  if (state == 4) {
    jSprite* panel = sprites[kTimePanel].get();
    jSprite* digits = sprites[kTimeDigits].get();
    // The panel sits at the right edge, lowered by the minimap's height, or at the top when there
    // is no minimap dialog.
    const int32_t x0 = GetScreenWidth() - QuizFrameWidth(panel);
    const CGUIDialog* minimap = FindDialog(kMinimapDialogId);
    const int32_t y0 = minimap != nullptr ? minimap->height : 0;
    if (panel != nullptr) panel->DrawFrameEx(0, x0, y0, 1, 1.0f, 0.0f, 0xC0FFFFFFu, 0.0f, 0.0f);
    const int32_t s = CountdownSeconds();
    const int32_t f = CountdownFrames();
    // Each row is a digit frame and its x inside the panel. With 1234 ticks left, s is 30 and f is
    // 34, so frames 3, 0, 3 and 4 are drawn. From 2400 ticks down, seconds reach at most 60 and
    // frames 39, so two digits are enough for both.
    const int32_t places[4][2] = {{s / 10, 85}, {s % 10, 97}, {f / 10, 152}, {f % 10, 164}};
    if (digits != nullptr)
      for (const auto& [frame, dx] : places)
        digits->DrawFrameEx(frame, x0 + dx, y0 + 8, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  }
  if (state == 5 && confettiTicks > 0 && particles)
    particles->DrawLayer(&ScreenRect, 0, 255, 255, 255, 0, 0);
}

}  // namespace vaelmoor
