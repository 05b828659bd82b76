#include "app/frame_loop.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/app_state.h"
#include "app/cursor_animation.h"
#include "app/main_window.h"
#include "app/options_file.h"
#include "app/screenshot_key.h"
#include "app/startup.h"
#include "core/app_globals.h"
#include "core/chapter_machine.h"
#include "core/core_state.h"
#include "core/launch_forms.h"
#include "core/screen_size.h"
#include "device/cursor_set.h"
#include "device/input_layer.h"
#include "device/render_device.h"
#include "device/sprite_texture_budget.h"
#include "features/notice_box/notice_box.h"
#include "field/field_server.h"
#include "field/periodic_status.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "net/login_state.h"
#include "platform/clock.h"
#include "platform/format.h"
#include "platform/wide_text.h"
#include "resources/effect_resources.h"
#include "ui/events/option_values.h"
#include "world/scene_project.h"

namespace vaelmoor {

int32_t& FrameCounter = UpdateFrameCounter;

namespace {

constexpr int32_t kTextWaiting = 1150082;

struct FrameLoopState {
  bool delta_started = false;
  double delta_previous = 0.0;
  bool keep_alive_started = false;
  uint32_t fps_tick = 0;
  int32_t fps_count = 0;
  bool fps_started = false;
  uint32_t rendered = 0;
  bool focus_known = false;
  bool had_focus = false;
  // Whether the state may differ from the last rendered frame; the first frame always draws.
  bool picture_stale = true;
  // Whether the last tick updated or rendered.
  bool tick_worked = true;
  // Inside FrameLinkStep: a box one of its sends shows serves the links without it.
  bool link_step_running = false;
  // The last chapter drawn other than the loading screen (-1 before the first frame).
  int32_t settled_chapter = -1;
};
FrameLoopState g_state;
FrameOverlayDrawing* g_drawing = nullptr;

void RestoreWorkingDirectory() {
  if (WorkingDirectory.empty()) return;
  std::error_code error;
  const std::u16string current = std::filesystem::current_path(error).u16string();
  if (!error && WcsICmp(current, WorkingDirectory) == 0) return;
  std::filesystem::current_path(std::filesystem::path(WorkingDirectory), error);
}

void StealthToggle() {
  const int level = AccountLevel.load();
  const int chapter = ChapterIndex.load();
  if (level != 1 && level != 2) return;
  if (chapter != kChapterServerList && chapter != kChapterCharacterList) return;
  cInputLayer* input = cInputLayer::Instance();
  if (input == nullptr || !input->WasKeyPressed(kStealthKey)) return;
  StealthMode.store(StealthMode.load() == 0 ? 1 : 0);
}

void Update() {
  RestoreWorkingDirectory();
  StealthToggle();
  ChapterCreateStep();
  UpdateCursorAnimation();
  const int32_t countdown = ExitCountdown.load();
  if (countdown >= 0) {
    const int32_t next = countdown > 0 ? countdown - 1 : 0;
    ExitCountdown.store(next);
    if (next == 0) SetQuitFlag(true);
  }
  ChapterPhaseStep();
  TopNoticeLines.Tick();
  BannerNoticeLines.Tick();
  if (GetNoticeBox().IsShown()) GetNoticeBox().Tick();
  if (cInputLayer* input = cInputLayer::Instance()) input->Update();
  if (CursorSet != nullptr) CursorSet->UpdateIdle();
  if (++FrameCounter > kFrameCounterWrap) FrameCounter = 0;
}

void KeepAlive() {
  const uint32_t now = TickCount();
  if (!g_state.keep_alive_started) {
    g_state.keep_alive_started = true;
    KeepAliveTick = now;
  }
  if (now - KeepAliveTick < kKeepAliveIntervalMs) return;
  if (GetFieldServer().IsInField()) {
    const auto message = BuildKeepAliveMessage(AccountLevel.load());
    GetFieldServer().Send(message.data(), FieldMsg1824::kSize);
  }
  KeepAliveTick = now;
}

// The frame render's blackout while a server move is pending, over a loaded map only.
void SceneBlackout() {
  if (g_pProject != nullptr) g_pProject->DrawBlackout();
}

void DrawWaitOverlay(FrameOverlayDrawing& draw) {
  const int32_t alpha = WaitOverlayAlpha.load();
  draw.SelectFont(3);
  if (ChapterIndex.load() == kChapterStage) {
    if (ServerMoveRequested.load() != 0) {
      SceneBlackout();
    } else {
      const int32_t width = GetScreenWidth();
      const int32_t height = GetScreenHeight();
      const uint32_t red = 0xFF0000u | (static_cast<uint32_t>(alpha & 0xFF) << 24);
      const std::u16string text = StartupString(kTextWaiting);
      const int32_t text_width = draw.TextWidth(text);
      draw.DrawText(width - 30 - text_width, height - 30, text, 1, 1.0f, red, 255, 0xFF000000u);
      const int32_t phase = WaitOverlayTicks.load() % 40;
      const char16_t* dots = phase < 10 ? u"." : phase < 20 ? u".." : phase < 30 ? u"..." : nullptr;
      if (dots != nullptr)
        draw.DrawText(width - 28, height - 30, dots, 1, 1.0f, red, 255, 0xFF000000u);
      const uint32_t band = static_cast<uint32_t>(std::min(alpha, 160)) << 24;
      draw.DrawWhiteRegion(width / 2, height - 23, width, 46, band);
    }
  }
  draw.SelectFont(1);
  draw.FlushText();
}

// The announcement sets' newest slot while it is alive.
std::optional<std::u16string> NewestBannerLine(int set) {
  const CNoticeLines& lines = set == 0 ? TopNoticeLines : BannerNoticeLines;
  // The newest line is slot 5 once six came; before that it is the last one added, which a
  // fixed slot 5 would leave undrawn.
  const int32_t newest = lines.count > 0 ? lines.count - 1 : CNoticeLines::kSlots - 1;
  if (lines.GetLineLife(newest) <= 0) return std::nullopt;
  return std::u16string(lines.GetLine(newest));
}

void DrawNoticeBanners(FrameOverlayDrawing& draw) {
  draw.SelectFont(2);
  float scale = 0.8f;
  const int32_t width = GetScreenWidth();
  constexpr int32_t kTextY[2] = {65, 95};
  constexpr int32_t kBandY[2] = {73, 103};
  for (int set = 0; set < 2; ++set) {
    const std::optional<std::u16string> line = NewestBannerLine(set);
    if (!line) continue;
    const int32_t text_width = draw.TextWidth(*line);
    int32_t band_width = static_cast<int32_t>(static_cast<float>(text_width) * scale);
    if (band_width > width) {
      scale = 0.66f;
      band_width = static_cast<int32_t>(static_cast<float>(text_width) * scale);
    }
    draw.DrawWhiteRegion(width / 2, kBandY[set], band_width + 8, 22, 100u << 24);
    draw.DrawText(width / 2, kTextY[set], *line, 0x11001, scale, 0xFF32FF32u, 255, 0xFF000000u);
  }
  draw.SelectFont(1);
  draw.FlushText();
}

void CountFrame() {
  const uint32_t now = TickCount();
  if (!g_state.fps_started) {
    g_state.fps_started = true;
    g_state.fps_tick = now;
  }
  ++g_state.fps_count;
  if (now - g_state.fps_tick >= 1000) {
    RenderFps = g_state.fps_count;
    g_state.fps_count = 0;
    g_state.fps_tick = now;
  }
}

void EndOfFrame(CRenderDevice& device) {
  const Matrix4 identity = Matrix4::Identity();
  device.SetVertexShaderConstantF(4, &identity.m[0][0], 4);
  if (g_drawing != nullptr && ChapterIndex.load() == kChapterServerList &&
      ChapterPhase.load() == 4 && AccountLevel.load() > 0) {
    // No server version reaches the client yet.
    const int32_t server = 0;
    const std::u16string line = FormatW(u"C_U_ver.%d    S_ver.%d", ClientVersionNumber, server);
    g_drawing->DrawText(GetScreenWidth() / 3, GetScreenHeight() - 15, line, 0, 1.0f, 0xFFFFFFFFu,
                        255, 0xFF000000u);
    g_drawing->FlushText();
  }
  CountFrame();
  device.EndScene();
}

bool WindowFocused() {
  return g_pWinApp != nullptr && g_pWinApp->window() != nullptr &&
         g_pWinApp->window()->HasKeyboardFocus();
}

}  // namespace

bool FrameSkip::Advance(float elapsed) {
  accumulator += elapsed;
  if (accumulator >= 0.0f) {
    accumulator -= period;
    return true;
  }
  return false;
}

void FrameSkip::Reset(float frame_option) {
  accumulator = 0.0f;
  period = 1.0f / (40.0f + frame_option);
}

FieldMsg1824 BuildKeepAliveMessage(int32_t account_level) {
  // The layout copies the serial the next send carries.
  FieldMsg1824 message;
  message.Init().SetAccountLevel(static_cast<uint16_t>(account_level));
  return message;
}

void SetFrameOverlayDrawing(FrameOverlayDrawing* drawing) {
  g_drawing = drawing;
}

float GetFrameDelta() {
  SleepMs(0);
  const double now = PerformanceSeconds();
  if (!g_state.delta_started) {
    // Nothing to measure from yet: the first reading counts as too long, as the time since
    // the counter's origin always was.
    g_state.delta_started = true;
    g_state.delta_previous = now;
    return 1.0f;
  }
  const double difference = now - g_state.delta_previous;
  g_state.delta_previous = now;
  return static_cast<float>(difference);
}

void FrameTick() {
  g_state.tick_worked = false;
  FrameDelta = GetFrameDelta();
  FrameLinkStep();
  // Between two frames: nothing draws or updates with the pack sprites while they are released.
  RunRequestedResourceRelease();
  if (g_pWinApp == nullptr || g_pWinApp->active == 0) return;
  if (!(FrameDelta > 0.0f && FrameDelta < 1.0f)) return;
  if (g_FrameSkip.Advance(FrameDelta)) {
    Update();
    g_state.picture_stale = true;
    g_state.tick_worked = true;
  }
  if (g_FrameSkip.accumulator < 0.0f && g_state.picture_stale) {
    g_state.picture_stale = false;
    g_state.tick_worked = true;
    RenderFrame();
    HandleScreenshotKey();
  }
}

void FrameLinkStep() {
  if (g_state.link_step_running) return;
  g_state.link_step_running = true;
  PeriodicStatusStep();
  KeepAlive();
  g_state.link_step_running = false;
}

void MarkFrameStale() {
  g_state.picture_stale = true;
}

uint32_t FrameIdleWaitMs() {
  return FrameIdleWaitUs() / 1000;
}

uint32_t FrameIdleWaitUs() {
  if (g_state.tick_worked || g_state.picture_stale) return 0;
  const float due = -g_FrameSkip.accumulator;
  if (!(due > 0.0f)) return 0;
  // Never longer than one period, whatever the accumulator holds; rounded down, so the wait
  // ends before the update's turn rather than after it.
  const float period = g_FrameSkip.period > 0.0f ? g_FrameSkip.period : 0.025f;
  return static_cast<uint32_t>(std::min(due, period) * 1e6f);
}

namespace {

void NoteScreenChange() {
  // The stage left for the select screen, or entered from it: what the new screen does not draw
  // lets its textures go. A map change (the stage, the loading screen, the stage) keeps them.
  const int32_t chapter = ChapterIndex.load();
  if (chapter == kChapterResource || chapter == g_state.settled_chapter) return;
  const int32_t was = g_state.settled_chapter;
  g_state.settled_chapter = chapter;
  if (was >= 0 && (chapter == kChapterStage || was == kChapterStage))
    SpriteTextureBudget::ScreenChanged();
}

}  // namespace

void RenderFrame() {
  if (!DrawFrame()) return;
  // Frames are always presented on this thread here, so there is no Present thread to wait for.
  g_pRenderDevice->Present();
  ++g_state.rendered;
}

bool DrawFrame() {
  if (g_pWinApp == nullptr || g_pWinApp->active == 0 || g_pRenderDevice == nullptr) return false;
  CRenderDevice& device = *g_pRenderDevice;
  if (device.CheckDevice() != D3D_OK) return false;
  device.Clear(0x00000000u, 1.0f);
  device.BeginScene();

  NoteScreenChange();
  if (CMyChapter* chapter = CurrentChapter()) chapter->Draw();
  if (GetNoticeBox().IsShown()) GetNoticeBox().Draw();

  const int32_t fade = ScreenFadeAlpha.load();
  if (g_drawing != nullptr && fade >= 1 && fade <= 254) {
    g_drawing->DrawWhiteScaled(0, 0, static_cast<float>(GetScreenWidth()) / 20.0f,
                               static_cast<uint32_t>(fade) << 24);
  }
  // The message popup lies above every chapter; no inventory sets a floating dialog yet.
  SystemMessageDialog.OnRender();
  if (ServerMoveRequested.load() != 0) SceneBlackout();
  if (WaitOverlayAlpha.load() > 0 && g_drawing != nullptr) DrawWaitOverlay(*g_drawing);
  if (g_drawing != nullptr) DrawNoticeBanners(*g_drawing);
  EndOfFrame(device);
  return true;
}

void FocusSoundStep() {
  const bool focused = WindowFocused();
  if (!focused) {
    if (cInputLayer* input = cInputLayer::Instance()) input->ReleaseAllKeys();
  }
  if (g_state.focus_known && focused == g_state.had_focus) return;
  g_state.focus_known = true;
  g_state.had_focus = focused;
  // No sound front end is told of focus changes yet: only the flags follow them. While the
  // options silence the client away (check box 17053), the options' box learns whether the
  // sound was given back, so that checking it then waits for the next loss of focus.
  OptionValues& options = GetOptionValues();
  if (options.MuteWhenInactive == 0) return;
  SoundActive = focused ? 1 : 0;
  options.ForegroundSoundRestored = focused ? 1 : 0;
}

uint32_t RenderedFrameCount() {
  return g_state.rendered;
}

void ResetFrameLoopState() {
  g_AppState.frameLoop = {};
  g_CoreState.frame = {};  // FrameCounter and RenderFps
  g_state = FrameLoopState();
  g_drawing = nullptr;
}

}  // namespace vaelmoor
