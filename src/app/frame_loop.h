#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_globals.h"
#include "field/field_msg_layouts.h"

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
extern uint8_t& SoundActive;

inline constexpr int32_t kFrameCounterWrap = 2400;
inline constexpr uint32_t kKeepAliveIntervalMs = 60000;
inline constexpr uint16_t kKeepAliveMessageId = FieldMsg1824::kType;
inline constexpr int32_t kKeepAliveMessageSize = FieldMsg1824::kSize;
inline constexpr int kStealthKey = 0xD2;  // DirectInput Insert

// The 16-byte field keep-alive 0x0720 (its layout copies the current SendSerial): the account
// level as 16 bits, two zero bytes.
FieldMsg1824 BuildKeepAliveMessage(int32_t account_level);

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

// Seconds since the previous call (the first call counts as too long to use).
float GetFrameDelta();
// One turn of the frame loop. A tick renders only when the picture may have changed since the
// last rendered frame (an update ran, or a window message was handled, see MarkFrameStale):
// drawing the same state again would present the same picture and only burn the processor.
void FrameTick();
// The tick's steps for the links: the field link's periodic step and the keep-alive. A box on
// the main thread runs them too while it waits, so the links stay served; a box shown from
// inside them leaves them to the step that is already running.
void FrameLinkStep();
// A window message was handled: the next tick that may render draws a new frame.
void MarkFrameStale();
// After a tick: how long the main thread may wait for a window message before the next tick
// has work (the next update's turn), in milliseconds; 0 when the last tick did work or the
// game is behind.
uint32_t FrameIdleWaitMs();
// The same in microseconds, which the main loop waits: a wait of whole milliseconds would leave
// the last fraction of one to be spun through in empty ticks before every update.
uint32_t FrameIdleWaitUs();
// Draw and present one frame.
void RenderFrame();
// The drawing of RenderFrame up to the end of the scene, not presented: false when nothing was
// drawn (no active client or device). Tests read the frame back before it is presented.
bool DrawFrame();
// The step after each frame tick.
void FocusSoundStep();

// Frames rendered so far (diagnostics; wraps).
uint32_t RenderedFrameCount();

// Back to process start (tests).
void ResetFrameLoopState();

}  // namespace vaelmoor
