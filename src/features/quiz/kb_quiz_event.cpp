/*
 * Keeps the quiz's state and timing. The server's messages set the state, show or hide the windows
 * and pass their bytes to the Fill methods; Update counts the answer time down and publishes the
 * figures for the answer window's statics. State 4 is the answer time, 5 the confetti, 7 a ranking
 * on show and 10 the time after the rankings close. CreateKbQuizEvent has to run before
 * GetKbQuizEvent gives an object.
 */
#include "features/quiz/kb_quiz_event.h"

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "features/minigame/minigame_fireworks.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/text_routines.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "platform/clock.h"
#include "platform/crt_random.h"
#include "tables/map_location_port.h"
#include "tables/string_tbl.h"
#include "ui/static/event_window_figures.h"
#include "ui/static/static_content_state.h"

namespace vaelmoor {
namespace {

std::unique_ptr<KbQuizEvent>& KbQuizInstance() {
  return ProcessOwned<std::unique_ptr<KbQuizEvent>, struct KbQuizEventSlot>();
}

void KbQuizNotice(int32_t text) {
  MainNoticeLines.AddLine(StringText(text), 0, 200, 0, 1600);
}

void HideKbQuizDialog(CGUIDialog& dialog) {
  if (dialog.visible != 0) dialog.SetVisible(0);
}

}  // namespace

KbQuizEvent::KbQuizEvent() {
  questionDialog.id = kQuestionDialogId;
  answerDialog.id = kAnswerDialogId;
  roundRankDialog.id = kRoundRankDialogId;
  finalRankDialog.id = kFinalRankDialogId;
}

void KbQuizEvent::Init() {
  state = 0;
  mayLeave = 0;
  confettiTicks = 0;
  answerTicks = kAnswerTicks;
  questionNumber = 0;
  isQuestioner = 0;
  rankShownAt = 0;
  particles = std::make_unique<ParticleManager>();
  particles->Enable();
  BuildDialogs();
}

// The shared figures hold a raw pointer to this object's digit sprite, and the manager's list and
// relayout slots point at its windows. All are withdrawn here, the figures only if they still show
// this object's sprite.
KbQuizEvent::~KbQuizEvent() {
  EventWindowFigures& figures = GetStaticContentState().events;
  if (figures.KbQuizDigits == sprites[kQuizDigits].get()) {
    figures.KbQuizRunning = 0;
    figures.KbQuizDigits = nullptr;
  }
  for (CGUIDialog* dialog : {&questionDialog, &answerDialog, &roundRankDialog, &finalRankDialog}) {
    const int32_t at = GUIManager.dialogList.IndexOf(dialog);
    if (at >= 0) GUIManager.dialogList.Remove(at);
    ForgetRelayoutDialog(dialog);
  }
}

void KbQuizEvent::OnPhase(const uint8_t* message, size_t size) {
  if (size < 16) return;
  switch (GetLe32(message + 12)) {
    case 0:
      HideKbQuizDialog(questionDialog);
      HideKbQuizDialog(answerDialog);
      return;
    case 1:
      state = 1;
      KbQuizNotice(1032250);
      return;
    case 2:
      state = 2;
      return;
    case 3:
    case 6:
      state = 6;
      return;
    case 4:
      state = 4;
      return;
    case 5:
      state = 5;
      return;
    case 10:
      state = 10;
      roundRankDialog.SetVisible(0);
      finalRankDialog.SetVisible(0);
      KbQuizNotice(1032251);
      return;
    default:
      return;
  }
}

void KbQuizEvent::OnQuestion(const uint8_t* message, size_t size) {
  // 16 bytes before the text and its 256-byte field make 272. The countdown and state are set
  // before the questioner's return, so that client counts down too, only without an answer window.
  if (size < 272) return;
  answerTicks = kAnswerTicks;
  state = 4;
  // The client that set the question does not answer it.
  if (isQuestioner != 0) return;
  answerDialog.SetVisible(1);
  questionNumber = static_cast<int32_t>(GetLe32(message + 12));
  FillQuestion(message);
  mayLeave = 0;
  PublishAnswerFigures();
}

// State 7 keeps KbQuizLeaveAsked false although mayLeave is set. CheckRankTimeout measures from
// the time taken here.
void KbQuizEvent::ShowRanking(CGUIDialog& dialog) {
  state = 7;
  mayLeave = 1;
  dialog.SetVisible(1);
  rankShownAt = TickCount();
}

void KbQuizEvent::OnRoundRanking(const uint8_t* message, size_t size) {
  // 12 header bytes + five names of 20 + five points of 4 = 132; the final ranking adds five names
  // of 20, giving 232.
  if (size < 132) return;
  HideKbQuizDialog(answerDialog);
  FillRanking(roundRankDialog, message, kKbQuizFirstRankLine, false);
  ShowRanking(roundRankDialog);
  PlaceRanking(roundRankDialog);
}

void KbQuizEvent::OnFinalRanking(const uint8_t* message, size_t size) {
  if (size < 232) return;
  if (!IsViewFlagOn()) ToggleViewFlagDialogs(false);
  FillRanking(finalRankDialog, message, 71133, true);
  ShowRanking(finalRankDialog);
  PlaceRanking(finalRankDialog);
  KbQuizNotice(1032251);
}

void KbQuizEvent::Update() {
  StepAnswerCountdown();
  PublishAnswerFigures();
}

void KbQuizEvent::PublishAnswerFigures() {
  EventWindowFigures& figures = GetStaticContentState().events;
  figures.KbQuizRunning = IsAnswerDialogShown() ? 1 : 0;
  figures.KbQuizTimerA = answerTicks;
  figures.KbQuizTimerB = questionNumber;
  figures.KbQuizDigits = sprites[kQuizDigits].get();
}

// After 2400 frames the answer window closes and 240 frames of confetti follow, 6 seconds at 40 a
// second; only then is mayLeave set. If OnPhase sets state 5 with no confetti pending, the next
// step allows leaving.
void KbQuizEvent::StepAnswerCountdown() {
  if (!IsKbQuizMap()) return;
  if (state == 4) {
    if (answerTicks > 0) --answerTicks;
    if (answerTicks <= 0) {
      state = 5;
      answerDialog.SetVisible(0);
      for (uint32_t id : {kKbQuizQuestionText, kKbQuizDigitsB})
        if (CGUIStatic* s = answerDialog.GetStatic(id)) s->visible = 0;
      confettiTicks = kConfettiTicks;
    }
    return;
  }
  if (state == 5) {
    if (confettiTicks > 0) {
      EmitConfetti();
      --confettiTicks;
    }
    if (confettiTicks == 0) mayLeave = 1;
  }
}

void KbQuizEvent::EmitConfetti() {
  if (particles == nullptr) return;
  // On average one call in four starts a firework, of kind 118 to 122; existing particles move on
  // in each call.
  if (CrtRand() % 4 == 0) EmitMinigameFirework(*particles, 118 + CrtRand() % 5, 50.0f);
  particles->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
}

void KbQuizEvent::CheckRankTimeout() {
  if (roundRankDialog.visible == 0) return;
  // The round ranking does not time out on stage 40 of theme 100.
  if (CurrentTheme() == 100 && CurrentStage() == 40) return;
  if (TickCount() - rankShownAt <= kRankTimeoutMs) return;
  state = 10;
  roundRankDialog.SetVisible(0);
}

KbQuizEvent* GetKbQuizEvent() {
  return KbQuizInstance().get();
}

KbQuizEvent& CreateKbQuizEvent() {
  // The old object's destructor withdraws its windows before Init lists the new ones.
  KbQuizInstance().reset();
  KbQuizInstance() = std::make_unique<KbQuizEvent>();
  KbQuizInstance()->Init();
  return *KbQuizInstance();
}

void ResetKbQuizEvent() {
  KbQuizInstance().reset();
}

}  // namespace vaelmoor
