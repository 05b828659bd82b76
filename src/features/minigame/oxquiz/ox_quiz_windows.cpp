// The OX quiz's windows and its drawing over the stage: the game master's question window, the
// question and winner windows, the banners, the actors, the speech balloon and the confetti.
#include <algorithm>
#include <array>
#include <string>
#include <tuple>

#include "core/code_page_fonts.h"
#include "core/screen_size.h"
#include "features/minigame/minigame_fireworks.h"
#include "features/minigame/oxquiz/ox_quiz_event.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_ime_edit_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "platform/rect.h"
#include "resources/text_renderer.h"
#include "resources/ui_sprite_loaders.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/dialog_recipe.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/ox_quiz_buttons.h"
#include "ui/static/static_drawing.h"
#include "world/particle_manager.h"
#include "world/scene_draw_support.h"

namespace vaelmoor {
namespace {

// Four lines for names and a fifth for the number of further winners.
constexpr int32_t kWinnerLines = 5;
// Both the widest text the balloon allows and the width at which its lines are counted as wrapped.
constexpr int32_t kBalloonWidth = 92;
// The font set's entry the banners are written in; the default font is selected after them.
constexpr size_t kBannerFontSlot = 3;

// The speech balloon's texts by figure (row) and line.
constexpr std::array<std::array<int32_t, 4>, 3> kSpeech = {{
    {1140248, 1140251, 1140250, 1140249},
    {1140253, 1140256, 1140252, 1140254},
    {1140259, 1140261, 1140257, 1140258},
}};

// The check keeps a window from being listed twice when the windows are built again on the same
// object.
void AddToManager(CGUIDialog& window) {
  window.Refresh();
  if (GUIManager.dialogList.IndexOf(&window) < 0) GUIManager.dialogList.Add(&window);
}

// The result stays null if no control was made, so callers test it before use.
CGUIStatic* AddQuizStatic(CGUIDialog& window, uint32_t id, int32_t x, int32_t y) {
  CGUIStatic* control = nullptr;
  window.AddStatic(id, x, y, nullptr, 0, 1, &control);
  return control;
}

}  // namespace

std::span<const char16_t* const> OxQuizEvent::SpriteFiles() {
  static constexpr std::array<const char16_t*, 7> kFiles = {
      u"OX_RESULT.spr",    u"OX_GM_UI.spr",   u"BTN_OX_O.spr", u"BTN_OX_X.spr",
      u"OX_WINNER_UI.spr", u"OX_USER_UI.spr", u"OX_NUMBER.spr"};
  return kFiles;
}

// Slots and SpriteFiles are paired by position, for example index 2 loads BTN_OX_O.spr into
// answerOSprite. Reordering one list without the other would put pictures on the wrong controls.
bool OxQuizEvent::LoadSprites() {
  const std::array<std::unique_ptr<jSprite>*, 7> slots = {
      &resultSprite, &gmSprite,       &answerOSprite, &answerXSprite,
      &winnerSprite, &questionSprite, &numberSprite};
  // Each sprite stands alone: a missing one is simply not drawn.
  bool all = true;
  const auto files = SpriteFiles();
  // The load stands left of `&&` so that it runs even after an earlier failure; the other way
  // round, the first missing file would stop all the later ones from loading.
  for (size_t i = 0; i < slots.size(); ++i) all = LoadUISprite(*slots[i], files[i]) && all;
  return all;
}

// Sprites are loaded first because each dialog is handed a plain pointer to its background. A
// failed load is ignored, and the windows are still built without that picture.
void OxQuizEvent::BuildWindows() {
  static_cast<void>(LoadSprites());
  BeginDialog(gmWindow, kOxQuizGmWindow, gmSprite.get());
  gmWindow.captionHeight = 20;
  AddToManager(gmWindow);

  BeginDialog(questionWindow, kOxQuizQuestionWindow, questionSprite.get());
  questionWindow.captionHeight = 0;
  // The three statics start hidden; StartQuestion shows them.
  for (const auto& [id, x, y] : {std::tuple{kOxQuizQuestionText, 30, 77},
                                 {kOxQuizQuestionNumber, 71, 56},
                                 {kOxQuizSecondsLeft, 317, 169}})
    if (CGUIStatic* control = AddQuizStatic(questionWindow, id, x, y)) control->visible = 0;
  AddToManager(questionWindow);

  BeginDialog(winnerWindow, kOxQuizWinnerWindow, winnerSprite.get());
  winnerWindow.captionHeight = 0;
  // The lines sit 16 apart, at 50, 66, 82, 98 and 114. Their width comes from the question window,
  // so that window has to be set up before this loop. FillWinnerWindow sets the visibility of all
  // five before the window is shown.
  for (int32_t i = 0; i < kWinnerLines; ++i) {
    CGUIStatic* line =
        AddQuizStatic(winnerWindow, kOxQuizWinnerFirst + static_cast<uint32_t>(i), 23, 50 + 16 * i);
    if (line == nullptr) continue;
    line->width = questionWindow.width - 10;
    line->visible = i == kWinnerLines - 1 ? 1 : 0;
  }
  AddToManager(winnerWindow);
  // These slots hold plain pointers too, which is why the destructor has them forgotten.
  RelayoutDialogSlots[kRelayoutOxQuiz1] = &gmWindow;
  RelayoutDialogSlots[kRelayoutOxQuiz2] = &questionWindow;
  RelayoutDialogSlots[kRelayoutOxQuiz3] = &winnerWindow;
}

void OxQuizEvent::OpenGmWindow() {
  CGUIDialog::ClearFocus();
  gmWindow.SetVisible(1);
  CGUIDialog* top = GUIManager.TopDialog();
  if (top != nullptr && top != &gmWindow) top->OnFocusOut();
  if (int32_t at = GUIManager.dialogList.IndexOf(&gmWindow); at >= 0) {
    GUIManager.dialogList.Remove(at);
    GUIManager.dialogList.Add(&gmWindow);
  }
  gmWindow.focus = 1;
  // The edit box and buttons are made afresh at each opening, so the old ones must go first or
  // they would pile up. It also means the question text starts empty every time.
  gmWindow.RemoveNonFixedControls();
  CGUIIMEEditBox* edit = nullptr;
  if (gmWindow.AddIMEEditBox(kOxQuizQuestionEdit, u"", 200, 1800, 24, 45, 350, 110, 0, &edit) &&
      edit != nullptr) {
    edit->multiLine = 1;
    edit->lineSpacing = 15;
    gmWindow.RequestFocus(edit);
  }
  gmWindow.AddButton(kOxQuizAnswerOButton, 117, 154, answerOSprite.get(), 0, 0, nullptr);
  gmWindow.AddButton(kOxQuizAnswerXButton, 217, 154, answerXSprite.get(), 0, 0, nullptr);
  gmWindow.CenterOnScreen(0, 0);
  gmWindow.Refresh();
}

// The sending itself belongs to the window's buttons: it finds this window by its id.
void OxQuizEvent::OnAnswerO() {
  OnOxQuizAnswerO();
}

void OxQuizEvent::OnAnswerX() {
  OnOxQuizAnswerX();
}

void OxQuizEvent::FillWinnerWindow(int32_t count) {
  const int32_t width = questionWindow.width - 10;
  auto line = [this](int32_t i) {
    return winnerWindow.GetStatic(kOxQuizWinnerFirst + static_cast<uint32_t>(i));
  };
  auto show = [&](int32_t i, bool on) {
    if (CGUIStatic* control = line(i)) {
      control->visible = on ? 1 : 0;
      if (on) control->width = width;
    }
  };
  if (count < 1) {
    if (CGUIStatic* first = line(0)) first->SetTextNoResize(StringText(1140236));
    show(0, true);
    for (int32_t i = 1; i < kWinnerLines; ++i) show(i, false);
    return;
  }
  for (int32_t i = 0; i < kWinnerLines - 1; ++i) show(i, i < count);
  if (count <= 4) return show(kWinnerLines - 1, false);
  if (CGUIStatic* more = line(kWinnerLines - 1))
    more->SetTextNoResize(FormatW(StringText(1015057), count - 4).c_str());
  show(kWinnerLines - 1, true);
}

// Starts a burst in about one call out of four, with a kind from 118 to 122. Update calls this
// once per result frame, so 240 frames give about 60 bursts. The particles are advanced here as
// well, on every call, whether or not a burst was added.
void OxQuizEvent::EmitConfetti() {
  if (CrtRand() % 4 == 0 && particles != nullptr)
    EmitMinigameFirework(*particles, 118 + CrtRand() % 5, 50.0f);
  if (particles != nullptr) particles->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
}

void OxQuizEvent::DrawActor(OxQuizActor* actor) {
  if (actor == nullptr || actor->object.active != 1) return;
  const Rect screen{0, 0, GetScreenWidth(), GetScreenHeight()};
  actor->object.Draw(screen, -1);
}

// What is drawn first lies underneath, so the host and figures cover the banner, and the result
// picture covers the fireworks. State 5 draws nothing once its result frames are used up, although
// the state itself stays.
void OxQuizEvent::Draw() {
  if (!IsOxQuizMap()) return;
  switch (state) {
    case 2:
      if (bannerKind != -1) DrawBanner();
      DrawActor(host.get());
      return;
    case 4:
      if (bannerKind != -1) DrawBanner();
      for (auto& figure : figures) DrawActor(figure.get());
      return;
    case 5:
      if (resultFrames <= 0) return;
      if (particles != nullptr) DrawMinigameFireworks(*particles);
      DrawBanner();
      return;
    case 6:
      DrawBanner();
      return;
    default:
      return;
  }
}

void OxQuizEvent::DrawBanner() {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  // The alpha goes into the top byte and the colour into the lower three: an alpha of 128 with
  // colour kind 1 gives 0x80FFFF00. Used alone, the value is black at that alpha, which makes the
  // strip behind the text.
  const uint32_t a = static_cast<uint32_t>(bannerAlpha & 0xFF) << 24;
  // Any other kind, such as the initial -1, keeps the previous bannerColour together with its old
  // alpha.
  switch (bannerColourKind) {
    case 0:
      bannerColour = a | 0x808080u;
      break;
    case 1:
      bannerColour = a | 0xFFFF00u;
      break;
    case 2:
      bannerColour = a | 0x8080FFu;
      break;
    case 3:
      bannerColour = a | 0x32FF32u;
      break;
    default:
      break;
  }
  CTextRenderer* text = GetGuiServices().textRenderer;
  switch (bannerKind) {
    case 0:
    case 1:
    case 3:
    case 5: {
      // These four kinds last only as long as the timer; kinds 4 and 10 below do not look at it.
      if (bannerTimer <= 0) return;
      const std::u16string line =
          bannerKind == 3   ? FormatW(StringText(1140240), firstCount)
          : bannerKind == 5 ? FormatW(StringText(1140242), secondCount, firstCount - questionNumber)
                            : std::u16string(StringText(bannerKind == 0 ? 1140237 : 1140238));
      if (text != nullptr) text->SelectFont(FontSlotText(FontFiles[kBannerFontSlot]));
      FillRect(0, 190, w, 35, a);
      if (bannerAlpha >= 1 && text != nullptr) {
        // The width is measured after the banner font is selected, since the centring depends on
        // it: a text 200 wide on a screen 1024 wide starts at 512 - 100 = 412. The flush is also
        // done before the default font returns.
        const int32_t width = text->GetTextWidth(line);
        text->DrawText(w / 2 - width / 2, 195, line, 0x10001, 0.9f, bannerColour, 255, 0xFF000000u);
        text->Flush();
      }
      SelectDefaultFont();
      return;
    }
    case 4:
      // The result doubles as the frame number, 0 or 1, so -1 has to be turned away before
      // drawing.
      if (result == -1) return;
      if (resultSprite != nullptr) resultSprite->DrawFrameCentered(result, w / 2, h / 2 - 180);
      if (text != nullptr)
        text->DrawText(w / 2 + 180, h / 2 - 130, StringText(1140241), 0x1011, 2.0f, 0xFF000000u,
                       255, 0xFF000000u);
      return;
    case 10:
      DrawSpeechBalloon();
      return;
    default:
      return;
  }
}

void OxQuizEvent::DrawSpeechBalloon() {
  // Both indexes are -1 from the start of a question until NewSpeech runs, and this test also
  // keeps them inside the 3 by 4 table.
  if (speechRow < 0 || speechRow > 2 || speechLine < 0 || speechLine > 3) return;
  const std::u16string_view line(
      StringText(kSpeech[static_cast<size_t>(speechRow)][static_cast<size_t>(speechLine)]));
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (line.empty() || text == nullptr) return;
  // Moves the balloon by -30, 0 or 30 for rows 0, 1 and 2, the same spacing as the figures' 487,
  // 517 and 547, so it stays with the figure that speaks.
  const int32_t o = countdown > 0 ? (speechRow - 1) * 30 : 0;
  const int32_t b = GetScreenHeight() / 2 - 260;
  const int32_t t = std::min(text->GetTextWidth(line), kBalloonWidth);
  SelectDefaultFont();
  int32_t wrapped = 0;
  std::u16string row;
  // Counts wraps rather than rows: a character that brings the row to 92 or more adds one font
  // height and starts the next row. A text that never gets that wide leaves `wrapped` at 0.
  for (char16_t c : line) {
    row.push_back(c);
    if (text->GetTextWidth(row) >= kBalloonWidth) {
      wrapped += text->GetFontHeight();
      row.assign(1, c);
    }
  }
  // The balloon grows upward from the fixed lower edge `b`. Two wraps at a font height of 12 give
  // 1.16 * 24 + 10 = 37.84, cut to 37, while a short text gets the minimum of 10.
  const auto body = static_cast<int32_t>(1.16 * wrapped + 10);
  const int32_t top = b - body;
  const int32_t left = 520 - t / 2;
  jSprite* balloon = GuiSprite(u"chatBalloon_Renewal.spr");
  if (balloon == nullptr) return;
  jSprite& s = *balloon;
  // With a text 92 wide and a frame 10 wide this gives 97.52 + 10 - 2 = 105.52, cut to 105.
  auto wide = [&](int32_t frame) {
    return static_cast<int32_t>(1.06 * t + FrameWidth(&s, frame) - 2);
  };
  s.DrawFrameStretched(18, left - 7 + o, top + 5, FrameWidth(&s, 18), body, 0, 0xFFFFFFFFu);
  s.DrawFrameStretched(19, left + 2 + o, top + 5, wide(19), body, 0, 0xFFFFFFFFu);
  s.DrawFrameStretched(20, left + t - 2 + o, top + 5, FrameWidth(&s, 20), body, 0, 0xFFFFFFFFu);
  s.DrawFrameStretched(16, left + 2 + o, top - 4, wide(16), FrameHeight(&s, 16), 0, 0xFFFFFFFFu);
  s.DrawFrameStretched(23, left + 2 + o, b + 13, wide(8), FrameHeight(&s, 23), 0, 0xFFFFFFFFu);
  // The corners keep their own size and go over the stretched pieces. Frame 22 comes last, below
  // the body at 515, and moves with the same offset as the rest.
  for (const auto& [frame, x, y] : {std::tuple{15, left - 7 + o, top - 4},
                                    {17, left + t - 2 + o, top - 4},
                                    {21, left - 7 + o, b + 13},
                                    {24, left + t - 2 + o, b + 13},
                                    {22, 515 + o, b + 12}})
    s.DrawFrameEx(frame, x, y, 0, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
  text->DrawTextEx(left + o, top + 3, static_cast<float>(t), 13.0f, line, 1, 1.0f, 0xFF010101u,
                   false, false, false);
}

// Calling this again deletes the earlier event along with its windows, so pointers taken from
// GetOxQuizEvent before must not be used afterwards.
void CreateOxQuizWindows() {
  CreateOxQuizEvent();
}

}  // namespace vaelmoor
