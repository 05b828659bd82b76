#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_globals.h"

namespace vaelmoor {

// Fixed-step pacer: at most one update per call, and an update only once the accumulated time
// has caught up with the period.
class FrameSkip {
 public:
  virtual ~FrameSkip() = default;
  // Adds the elapsed seconds; when the accumulator is then 0 or more, takes one period off and
  // answers true (one update is due).
  bool Advance(float elapsed);
  // The pacing resets of the login request, the login replies, the connection thread and the
  // map change: accumulator 0, period 1 / (40 + FRAME).
  void Reset(float frame_option);

  float accumulator = 0.0f;
  float period = 0.025f;
};

// The one pacer of the updates. Main thread.
extern FrameSkip& g_FrameSkip;

extern float& FrameDelta;                    // seconds measured by the last tick
extern uint32_t& KeepAliveTick;              // tick of the last keep-alive decision
extern int32_t& FrameCounter;                // UpdateFrameCounter (core), 0..2400
extern std::atomic<int32_t>& ExitCountdown;  // -1 idle; a server notice sets 600
extern std::atomic<uint8_t>& StealthMode;
extern uint8_t& MuteWhenInactive;  // the options' "silence while away" setting
extern uint8_t& SoundActive;

inline constexpr int32_t kFrameCounterWrap = 2400;
inline constexpr uint32_t kKeepAliveIntervalMs = 60000;
inline constexpr uint16_t kKeepAliveMessageId = 0x0720;
inline constexpr int32_t kKeepAliveMessageSize = 16;
inline constexpr int kStealthKey = 0xD2;  // DirectInput Insert

// The 16-byte field keep-alive: header (marker 0x0105, id 0x0720, size 16, check 0x0835, the
// current SendSerial), the account level as 16 bits, two zero bytes.
std::array<uint8_t, kKeepAliveMessageSize> BuildKeepAliveMessage(int32_t account_level);

// Drawing the overlays that belong to no chapter needs the text renderer and the white sprite.
// Their owners install this once both exist; without it the overlays draw nothing.
// Main thread, between BeginScene and EndScene.
class FrameOverlayDrawing {
 public:
  virtual ~FrameOverlayDrawing() = default;
  // Fonts by slot: 1 normal, 2 notice, 3 waiting.
  virtual void SelectFont(int slot) = 0;
  virtual int32_t TextWidth(std::u16string_view text) = 0;
  virtual void DrawText(int32_t x, int32_t y, std::u16string_view text, uint32_t flags, float scale,
                        uint32_t colour, int32_t alpha, uint32_t outline) = 0;
  // Draws the queued text.
  virtual void FlushText() = 0;
  // Frame 0 of white.spr scaled by `scale` at (x, y), tinted `colour`.
  virtual void DrawWhiteScaled(int32_t x, int32_t y, float scale, uint32_t colour) = 0;
  // Frame 0 of white.spr stretched to width x height centred at (cx, cy), tinted `colour`.
  virtual void DrawWhiteRegion(int32_t cx, int32_t cy, int32_t width, int32_t height,
                               uint32_t colour) = 0;
};
void SetFrameOverlayDrawing(FrameOverlayDrawing* drawing);  // not owned; null removes

// What the frame loop reaches in later subsystems. Empty hooks do nothing; queries answer
// false, 0 or nothing. Main thread.
struct FrameLoopHooks {
  // Field link.
  std::function<void()> periodic_status_step;
  std::function<bool()> field_in_field;
  std::function<void(const uint8_t* message, int32_t length)> field_send;
  // Input layer: key went down since the last poll (DirectInput code); poll; release all keys.
  std::function<bool(int key)> key_pressed;
  std::function<void()> poll_input;
  std::function<void()> release_all_keys;
  // A plain centred notice (ShowSystemMessage kind 31102).
  std::function<void(const std::u16string& text, int32_t kind)> show_system_message;
  std::function<void()> cursor_animation_step;
  std::function<void()> cursor_step;
  std::function<void()> notice_board_step;  // only while the board is shown
  std::function<void()> notice_lines_tick;  // default: ages the two announcement sets
  // Render.
  std::function<void()> draw_floating_dialogs;  // inventory's floating dialog, message popup
  std::function<void()> draw_server_move;       // blackout and the stage's waiting text
  std::function<void()> scene_blackout;
  std::function<void()> char_select_handoff;  // the selection's hand-off flags
  std::function<void()> draw_notice_board;
  std::function<bool()> notice_banners_hidden;
  // Text of a notice-line set's newest line (index 5) while it is alive; default: the
  // announcement sets' own.
  std::function<std::optional<std::u16string>(int set)> newest_notice_line;
  std::function<int32_t()> server_version;
  std::function<void()> capture_frame;   // the video-capture hook
  std::function<void()> screenshot_key;  // HandleScreenshotKey
  // Focus and sound.
  std::function<bool()> window_has_focus;
  std::function<void()> sound_away_step;  // unfocused: the music-away flag and mute
  std::function<void()> sound_focus_gained;
  std::function<void()> sound_focus_lost;
  std::function<void()> focus_monitor_then_main;
  // After each turn's update (tests and diagnostics).
  std::function<void()> after_update;
};
FrameLoopHooks& GetFrameLoopHooks();

// Seconds since the previous call (the first call counts as too long to use).
float GetFrameDelta();
// One turn of the frame loop.
void FrameTick();
// Draw and present one frame.
void RenderFrame();
// The step after each frame tick.
void FocusSoundStep();

// Frames rendered so far (diagnostics; wraps).
uint32_t RenderedFrameCount();

// Back to process start (tests).
void ResetFrameLoopState();

}  // namespace vaelmoor
