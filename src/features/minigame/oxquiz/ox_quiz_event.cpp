/*
 * Runs the client side of the quiz from server messages and a per-frame Update. The state message
 * picks the phase, while a question message fills the window and starts the countdown of state 4.
 * When that runs out, EndQuestion moves on to state 5 and its result frames. Result codes and
 * counts arrive in their own message and stay in members that the drawing code reads later.
 * Question messages, result messages and Update do nothing off the quiz map, whereas state and
 * winner messages are handled anywhere. CreateOxQuizEvent must come first, because its Init builds
 * the windows the handlers fill.
 */
#include "features/minigame/oxquiz/ox_quiz_event.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "core/process_owned.h"
#include "core/screen_size.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "gui/dialog_relayout.h"
#include "gui/gui_manager.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/action_message.h"
#include "objects/my_player_object.h"
#include "objects/player_report_sink.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/crt_random.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/particle_manager.h"
#include "world/project_file.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr int32_t kNoticeLife = 1600;
constexpr int32_t kHostType = 1005002;
// The three figure arrays are read with one index, so entry i of each describes the same figure
// and they must keep the same order and length.
constexpr std::array<int32_t, 3> kFigureTypes = {1090001, 1090002, 1090003};
constexpr std::array<int32_t, 3> kFigureX = {487, 517, 547};
constexpr std::array<float, 3> kFigureSpeeds = {5.0f, 4.0f, 3.0f};
// Offsets into the question message: the text takes 400 bytes from 12, so the number follows at 12
// + 400 = 412.
constexpr size_t kQuestionTextAt = 12;
constexpr size_t kQuestionTextBytes = 400;
constexpr size_t kQuestionNumberAt = 412;
// Four name fields of 20 bytes from offset 12 end at 12 + 4 * 20 = 92, where the 32-bit count
// starts; that makes 96 the smallest size OnWinnersMessage accepts.
constexpr size_t kWinnerNamesAt = 12;
constexpr size_t kWinnerNameBytes = 20;
constexpr size_t kWinnerCountAt = 92;
constexpr uint32_t kWinnerWindowMs = 10000;
constexpr int32_t kPlayerMoveBytes = 48;

std::unique_ptr<OxQuizEvent>& QuizSlot() {
  return ProcessOwned<std::unique_ptr<OxQuizEvent>, struct OxQuizEventSlot>();
}

void Notice(int32_t text, uint32_t r, uint32_t g, uint32_t b) {
  MainNoticeLines.AddLine(StringText(text), r, g, b, kNoticeLife);
}

// A narrow text of a fixed field, read up to its first zero and never past the field.
std::u16string FieldText(const uint8_t* field, size_t bytes) {
  const auto* start = reinterpret_cast<const char*>(field);
  return MultiByteToWide(ClientCodePage, std::string_view(start, strnlen(start, bytes)));
}

// Shows a window on top: the topmost dialog loses the focus, the window takes it, centred.
void BringUp(CGUIDialog& window) {
  CGUIDialog* top = GUIManager.TopDialog();
  if (top != nullptr && top != &window) top->OnFocusOut();
  // Taking the window out and adding it again makes it the newest entry. A window that is not in
  // the list is not added here; BuildWindows does that.
  if (int32_t at = GUIManager.dialogList.IndexOf(&window); at >= 0) {
    GUIManager.dialogList.Remove(at);
    GUIManager.dialogList.Add(&window);
  }
  window.focus = 1;
  window.CenterOnScreen(0, 0);
  window.Refresh();
}

bool Shown(const std::unique_ptr<OxQuizActor>& actor) {
  return actor != nullptr && actor->object.active == 1;
}

// The step methods ask this before they call Process, so the next motion is chosen before the
// current one is advanced again.
bool LastFrameDone(const jObject& object) {
  return object.IsLastFrame() && object.GetDelay() <= 1;
}

}  // namespace

bool IsOxQuizMap() {
  const StageState& stage = GetStageState();
  return stage.CurrentTheme == 100 && stage.CurrentStage == 40;
}

OxQuizEvent::OxQuizEvent() = default;

// The dialog list holds plain pointers to these member windows, and BuildWindows also stores them
// in the relayout slots. Both have to let go before the members are destroyed, or they would point
// into freed memory.
OxQuizEvent::~OxQuizEvent() {
  ReleaseResources();
  for (CGUIDialog* window : {&gmWindow, &questionWindow, &winnerWindow}) {
    if (int32_t at = GUIManager.dialogList.IndexOf(window); at >= 0)
      GUIManager.dialogList.Remove(at);
    ForgetRelayoutDialog(window);
  }
}

// Order matters here: ReleaseResources also drops the particle manager, so the new one is made
// after it, and BuildWindows comes last because it loads the sprites again. The host and figures
// are not made here; they stay null until state message 1 arrives.
void OxQuizEvent::Init() {
  state = 0;
  result = -1;
  bannerKind = -1;
  bannerAlpha = 0;
  bannerTimer = 0;
  bannerColourKind = -1;
  bannerColour = 0xFFFFFFFFu;
  OxQuizLock = 0;
  joined = 0;
  speechRow = speechLine = -1;
  resultFrames = 0;
  countdown = kQuestionFrames;
  questionNumber = 0;
  firstCount = secondCount = 0;
  ReleaseResources();
  winnerOpenedAt = 0;
  particles = std::make_unique<ParticleManager>();
  particles->Enable();
  BuildWindows();
}

void OxQuizEvent::ReleaseResources() {
  gmSprite.reset();
  answerOSprite.reset();
  answerXSprite.reset();
  questionSprite.reset();
  numberSprite.reset();
  resultSprite.reset();
  winnerSprite.reset();
  particles.reset();
  for (auto& figure : figures) figure.reset();
  host.reset();
  // The windows keep no pointer to a freed background.
  gmWindow.sprite = questionWindow.sprite = winnerWindow.sprite = nullptr;
}

// The object gets plain pointers to the sprite and motions that the actor owns, so it must not be
// used after its actor is gone. It starts with active 0, which keeps it undrawn and unstepped
// until StartQuestion or a result message sets the byte.
std::unique_ptr<OxQuizActor> OxQuizEvent::CreateActor(int32_t monsterType, double x, double y) {
  MonsterTypeRecord* type =
      g_pProject != nullptr ? g_pProject->FindMonsterType(monsterType) : nullptr;
  if (type == nullptr) return nullptr;
  auto actor = std::make_unique<OxQuizActor>();
  // A file that fails to load leaves the actor without it; the loaders report it.
  if (!LoadSprite(actor->sprite, u"." + std::u16string(type->spriteFile.view())))
    actor->sprite.reset();
  if (!LoadMotionSet(actor->motions, u"." + std::u16string(type->motionFile.view())))
    actor->motions.reset();
  jObject& o = actor->object;
  o.sprite = actor->sprite.get();
  o.motionSet = actor->motions.get();
  o.drawMode = kDrawModeScreen;
  o.SetMotion(0);
  o.SetFrame(0);
  o.typeId = type->typeId;
  o.inUse = 1;
  o.active = 0;
  o.SetVisible(1);
  o.SetPos(x, y);
  return actor;
}

// The state is the signed byte at offset 12. A phase change here does not reset the countdown or
// the result frames; StartQuestion and EndQuestion set those.
void OxQuizEvent::OnStateMessage(const uint8_t* message, size_t size) {
  if (message == nullptr || size < 16) return;
  const auto s = static_cast<int8_t>(message[12]);
  switch (s) {
    case 1:
      state = 1;
      Notice(1140003, 0, 200, 0);
      // Actors are created only where none exists, so a repeated state 1 keeps the present ones,
      // and a type that was not found earlier is tried again.
      if (host == nullptr) host = CreateActor(kHostType, 100.0, 100.0);
      for (size_t i = 0; i < figures.size(); ++i)
        if (figures[i] == nullptr) figures[i] = CreateActor(kFigureTypes[i], 100.0, 100.0);
      return;
    case 2:
    case 4:
    case 5:
      state = s;
      return;
    case 3: {
      state = 3;
      // The state is already 3 for everyone at this point; only account levels 1 to 3 go on to the
      // window, or to the yellow notice when they are on another map.
      const int32_t level = AccountLevel.load();
      if (level < 1 || level > 3) return;
      if (IsOxQuizMap()) {
        OpenGmWindow();
        result = -1;
      } else {
        Notice(1140005, 255, 255, 0);
      }
      return;
    }
    case 6:
      state = 6;
      // The colour kind is left alone, so this banner keeps the colour kind of the one before it.
      // Update fades it even though state 6 has no step of its own, because the fade runs ahead of
      // the switch.
      bannerTimer = kBannerFrames;
      bannerKind = 5;
      return;
    case 10:
      state = 10;
      winnerWindow.SetVisible(0);
      OxQuizLock = 0;
      Notice(1140004, 0, 200, 0);
      return;
    default:
      // 7 to 9 and anything outside 1 to 10 change nothing.
      return;
  }
}

void OxQuizEvent::OnQuestionMessage(const uint8_t* message, size_t size) {
  if (message == nullptr || size < 416 || !IsOxQuizMap()) return;
  // FieldText stops at the first zero or after 400 bytes, and the text is then cut to 399
  // characters.
  const std::u16string text = FieldText(message + kQuestionTextAt, kQuestionTextBytes);
  if (CGUIStatic* question = questionWindow.GetStatic(kOxQuizQuestionText))
    question->SetTextNoResize(text.substr(0, kQuestionTextBytes - 1).c_str());
  // With both at -1 the balloon draws nothing, so a line from the previous question cannot show
  // before NewSpeech picks another.
  speechRow = speechLine = -1;
  // The byte is read as signed, so numbers above 127 would come out negative.
  questionNumber = static_cast<int8_t>(message[kQuestionNumberAt]);
  StartQuestion();
}

// Sets state 4 itself, so a question runs without a separate state message. If any figure is
// missing, none is placed, but the window and countdown go ahead all the same.
void OxQuizEvent::StartQuestion() {
  CGUIDialog::ClearFocus();
  questionWindow.SetVisible(1);
  if (CGUIStatic* question = questionWindow.GetStatic(kOxQuizQuestionText))
    question->width = questionWindow.width - 50;
  for (uint32_t id : {kOxQuizQuestionText, kOxQuizQuestionNumber, kOxQuizSecondsLeft})
    if (CGUIStatic* control = questionWindow.GetStatic(id)) control->visible = 1;
  BringUp(questionWindow);
  state = 4;
  result = -1;
  countdown = kQuestionFrames;
  if (!std::all_of(figures.begin(), figures.end(), [](const auto& f) { return f != nullptr; }))
    return;
  // On a screen 768 high this is 384 - 210 = 174. The figures start above the screen at -450 and
  // come straight down to it, and their different speeds make them arrive one after another.
  const float top = static_cast<float>(GetScreenHeight() / 2 - 210);
  for (size_t i = 0; i < figures.size(); ++i) {
    jObject& o = figures[i]->object;
    o.active = 1;
    o.SetAction(0);
    o.SetPos(kFigureX[i], -450.0);
    o.SetMoveTarget(static_cast<float>(kFigureX[i]), top);
    // The speed the steps toward the target move by, per frame.
    o.moveSpeed = kFigureSpeeds[i];
    o.SetVisible(1);
  }
}

// The result is cleared first, so a code other than 0 or 1 leaves -1 and no result picture. Code 2
// instead sends the host across and shows banner kind 3; the host is only stepped and drawn while
// the state is 2.
void OxQuizEvent::OnResultMessage(const uint8_t* message, size_t size) {
  if (message == nullptr || size < 16 || !IsOxQuizMap()) return;
  result = -1;
  switch (message[12]) {
    case 0:
      result = 0;
      break;
    case 1:
      result = 1;
      break;
    case 2: {
      if (host != nullptr) {
        const int32_t h = GetScreenHeight();
        jObject& o = host->object;
        o.active = 1;
        o.SetAction(1);
        o.SetPos(-100.0, h / 2 - 184);
        o.SetMoveTarget(static_cast<float>(h + 640), static_cast<float>(h / 2 - 184));
        o.moveSpeed = 9.0f;
        o.SetVisible(1);
      }
      bannerKind = 3;
      bannerColourKind = 1;
      bannerTimer = kBannerFrames;
      break;
    }
    default:
      break;
  }
  // Both counts are signed bytes, so 127 is the highest they can carry. They are stored for every
  // result code.
  firstCount = static_cast<int8_t>(message[13]);
  secondCount = static_cast<int8_t>(message[14]);
}

void OxQuizEvent::OnWinnersMessage(const uint8_t* message, size_t size) {
  if (message == nullptr || size < 96) return;
  const auto count = static_cast<int32_t>(GetLe32(message + kWinnerCountAt));
  secondCount = count;
  state = 7;
  joined = 1;
  // The names go in before FillWinnerWindow, which puts its own text in the first line when the
  // count is below 1; the other order would overwrite that text.
  for (uint32_t i = 0; i < 4; ++i) {
    const std::u16string name =
        FieldText(message + kWinnerNamesAt + kWinnerNameBytes * i, kWinnerNameBytes);
    if (CGUIStatic* line = winnerWindow.GetStatic(kOxQuizWinnerFirst + i))
      line->SetTextNoResize(name.substr(0, kWinnerNameBytes - 1).c_str());
  }
  FillWinnerWindow(count);
  CGUIDialog::ClearFocus();
  winnerWindow.SetVisible(1);
  winnerOpenedAt = TickCount();
  BringUp(winnerWindow);
}

// Closes the window by time only off the quiz map, once more than 10000 ms have passed. On the map
// it stays open until state message 10.
void OxQuizEvent::UpdateWinnerWindow() {
  if (winnerWindow.visible == 0 || IsOxQuizMap()) return;
  if (TickCount() - winnerOpenedAt <= kWinnerWindowMs) return;
  CloseWinnerWindow();
}

void OxQuizEvent::CloseWinnerWindow() {
  state = 10;
  winnerWindow.SetVisible(0);
  OxQuizLock = 0;
  Notice(1140004, 0, 200, 0);
}

void OxQuizEvent::Leave() {
  state = 0;
  result = -1;
  joined = 0;
  OxQuizLock = 0;
}

// The ranges 0 to 2 and 0 to 3 match the rows and columns of kSpeech and must change along with
// it.
void OxQuizEvent::NewSpeech() {
  speechRow = CrtRand() % 3;
  speechLine = CrtRand() % 4;
}

void OxQuizEvent::Update() {
  if (!IsOxQuizMap()) return;
  // The banner's 240 frames split into a rise, a hold and a fall. From 0, steps of 6 reach 255 in
  // 43 frames, well within the 80 frames above 160; the alpha holds from 160 down to 60, and the
  // last 59 frames are enough to bring it back to 0.
  if (bannerTimer > 0) {
    if (bannerTimer > 160)
      bannerAlpha = std::min(bannerAlpha + 6, 255);
    else if (bannerTimer < 60)
      bannerAlpha = std::max(bannerAlpha - 6, 0);
    --bannerTimer;
  }
  switch (state) {
    case 2:
      StepHost();
      return;
    case 4:
      // The countdown falls by one per call, so 1240 calls bring it to 0 and the next one ends the
      // question. The marks below are compared for equality, so each fires once per question;
      // stepping by more than one would skip them.
      if (countdown < 1) return EndQuestion();
      if (countdown >= 40 && countdown <= 760) {
        StepFigures();
        // Kind 10 turns the banner into the speech balloon, which does not depend on bannerTimer.
        if (countdown == 440) {
          bannerKind = 10;
          bannerColourKind = 1;
          NewSpeech();
        } else if (countdown == 320) {
          NewSpeech();
        } else if (countdown == 240) {
          // StepFigures only changes motions 0 and 3, so a figure put into 4 here is just advanced
          // by Process from then on.
          for (auto& figure : figures)
            if (figure != nullptr) figure->object.SetAction(4);
        } else if (countdown == kReportFrame) {
          // The lock is set in the same frame as the report, 160 frames before the end. It is
          // released by the result frames, by Leave or when the quiz closes.
          OxQuizLock = 1;
          NewSpeech();
          SendPositionReport();
        }
      } else if (countdown == 1000) {
        bannerTimer = kBannerFrames;
        bannerKind = CrtRand() % 2;
        bannerColourKind = 1;
      }
      --countdown;
      return;
    case 5:
      if (resultFrames > 0) {
        OxQuizLock = 0;
        bannerKind = 4;
        EmitConfetti();
        --resultFrames;
      }
      // Reached in the same call that uses up the last result frame. A state 5 set by the server
      // with no result frames left gets here at once, too.
      if (resultFrames == 0) joined = 1;
      return;
    default:
      return;
  }
}

void OxQuizEvent::StepHost() {
  if (!Shown(host)) return;
  jObject& o = host->object;
  if (o.GetMotion() == 1) {
    if (o.UpdateMoveTargetFast()) {
      o.SetVisible(0);
      o.inUse = 0;
      o.active = 0;
    }
    // The host pauses for motion 4 once its remaining distance is 100 to 110 beyond half the
    // screen width. Its speed is 9, so a step cannot jump over this band of 10; a higher speed
    // could.
    const float w2 = static_cast<float>(GetScreenWidth() / 2);
    const float d = o.GetMoveTargetDistance();
    if (d >= w2 + 100.0f && d <= w2 + 110.0f) o.SetAction(4);
  } else if (o.GetMotion() == 4 && LastFrameDone(o)) {
    // The target is read before the action changes and set again after it, so the walk resumes
    // toward the same point.
    const float tx = o.targetX, ty = o.targetY;
    o.SetAction(1);
    o.SetMoveTarget(tx, ty);
  }
  o.Process();
}

void OxQuizEvent::StepFigures() {
  for (auto& figure : figures) {
    if (!Shown(figure)) continue;
    jObject& o = figure->object;
    if (o.GetMotion() == 0) {
      if (o.UpdateMoveTargetFast()) o.SetAction(3);
    } else if (o.GetMotion() == 3 && LastFrameDone(o)) {
      o.SetAction(0);
    }
    o.Process();
  }
}

// Setting resultFrames here starts the result phase. The window and two of its texts are hidden
// again, and the figures lose their active byte, so they are neither stepped nor drawn.
void OxQuizEvent::EndQuestion() {
  for (auto& figure : figures)
    if (figure != nullptr) figure->object.active = 0;
  state = 5;
  questionWindow.SetVisible(0);
  for (uint32_t id : {kOxQuizQuestionText, kOxQuizQuestionNumber})
    if (CGUIStatic* control = questionWindow.GetStatic(id)) control->visible = 0;
  resultFrames = kResultFrames;
}

// One buffer serves both sends: the broadcast goes out first, then the serial is overwritten with
// the character id for the relay. Swapping the steps would change what the broadcast carries.
void OxQuizEvent::SendPositionReport() {
  jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player == nullptr) return;
  FieldMsg39 m = BuildFieldMsg39(
      static_cast<uint32_t>(player->GetServerId()), static_cast<float>(player->GetX()),
      static_cast<float>(player->GetY()), player->moveSpeed,
      static_cast<uint8_t>(player->GetDirection()), static_cast<uint8_t>(player->GetFlagI() & 0xFF),
      ReportWarValue(), static_cast<int16_t>(ReportMarkValue()), ReportSeriesStep());
  PlayerReportSink& sink = player->GetReportSink();
  sink.Broadcast(m.data(), kPlayerMoveBytes);
  WriteFieldMsgSerial(m.data(), static_cast<uint32_t>(MyCharacterId));
  sink.SendToRelay(m.data(), kPlayerMoveBytes);
}

OxQuizEvent* GetOxQuizEvent() {
  return QuizSlot().get();
}

// The old object goes first, so its destructor takes its windows out of the shared lists before
// the new ones are added. Init runs once the slot is filled, so GetOxQuizEvent already works
// during it. Pointers to the earlier object are dead afterwards.
OxQuizEvent& CreateOxQuizEvent() {
  QuizSlot().reset();
  QuizSlot() = std::make_unique<OxQuizEvent>();
  QuizSlot()->Init();
  return *QuizSlot();
}

void ReleaseOxQuizEvent() {
  QuizSlot().reset();
}

}  // namespace vaelmoor
