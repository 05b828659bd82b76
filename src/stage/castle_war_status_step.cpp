// The castle-war record's per-update step, the connection thread's countdown tick and the two
// field messages that fill its gates, message and target.
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/checked_record.h"
#include "field/field_msg_layouts.h"
#include "objects/game_object.h"
#include "platform/clock.h"
#include "platform/rect.h"
#include "stage/castle_war_status.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kCwMessageShownMs = 20000;
constexpr int32_t kCwBannerEnd = 240;

// Both ends count as inside.
bool CwInBand(int32_t v, int32_t low, int32_t high) {
  return v >= low && v <= high;
}

// The banner's alpha at a frame of its phase; -1 keeps the alpha it has.
int32_t BannerAlphaAt(int32_t frames) {
  // The mask does the fading. Frame 41 gives 261, which wraps to 5, and frame 80 gives 510, which
  // wraps to 254, so the alpha climbs. After 200 the value is negative and wraps downward: frame
  // 201 gives -7, so 249, and frame 240 gives -256, so 0.
  if (frames <= 40) return -1;
  if (frames <= 80) return frames * 255 / 40 & 0xFF;
  if (frames <= 200) return 255;
  return ((200 - frames) * 255 / 40 - 1) & 0xFF;
}

}  // namespace

int32_t CastleWarCentreIconAt(int32_t mx, int32_t my, int32_t cx, int32_t cy) {
  struct Region {
    int32_t left, right, top, bottom, kind;
  };
  static constexpr Region kRegions[] = {
      {-40, 39, 33, 97, 31},   {-40, 39, -32, 32, 32},  {-120, 40, 33, 97, 33},
      {40, 119, 33, 97, 34},   {-120, 40, -32, 32, 35}, {40, 119, -32, 32, 36},
      {-40, 39, -97, -33, 37},
  };
  // Rows are tried in order and the first hit wins, which matters because the wide rows overlap
  // the centre ones. With the mouse at (500, 450) and the centre at (512, 384), the offset is
  // (-12, 66): it fits kinds 31 and 33, and 31 is returned.
  const int32_t x = mx - cx, y = my - cy;
  for (const Region& r : kRegions)
    if (CwInBand(x, r.left, r.right) && CwInBand(y, r.top, r.bottom)) return r.kind;
  return 0;
}

// `MessageKind` and `MessageTime` are left out on purpose of the reset, so a message on display
// survives a new field message. Both callers write the target id again right after this.
void CastleWarStatus::ClearBody() {
  MessageValues = {};
  GateState = {};
  MessageSlot = 0;
  TargetId = 0;
  Count = 0;
}

void CastleWarStatus::OnGateMessage(const uint8_t* message, size_t size) {
  const auto checked = CheckedRecord<FieldMsg411>(message, size);
  // A record that fails the check leaves the previous gates, target and message untouched.
  if (!checked) return;
  const FieldMsg411& m = *checked;
  ClearBody();
  // The three header words are kept as they came.
  MessageValues = HeaderWords(m.data());
  for (size_t i = 0; i < GateState.size(); ++i) GateState[i] = m.GateState(i);
  MessageSlot = static_cast<uint8_t>(m.MessageSlot());
  TargetId = m.TargetId();
  Count = m.Count();
  // Slot 0 brings no new message and lets the old one run out; any other slot replaces it and
  // restarts its display time.
  if (MessageSlot != 0) {
    MessageKind = static_cast<int8_t>(MessageSlot);
    MessageTime = TickCount();
  }
}

void CastleWarStatus::OnSideGateMessage(const uint8_t* message, size_t size) {
  const auto checked = CheckedRecord<FieldMsg419>(message, size);
  if (!checked) return;
  const FieldMsg419& m = *checked;
  const StageState& state = GetStageState();
  const uint8_t side = m.Side();
  // The message counts only when its side matches the stage band: in theme 11, stage 35 accepts
  // side 1 and drops side 2, while stage 40 accepts neither. The test precedes ClearBody, so a
  // dropped message changes nothing.
  if (state.CurrentTheme != 11 || !((CwInBand(state.CurrentStage, 31, 39) && side == 1) ||
                                    (CwInBand(state.CurrentStage, 41, 49) && side == 2)))
    return;
  // The header words stay zero after this, since this message does not store its own.
  ClearBody();
  for (size_t i = 0; i < GateState.size(); ++i) GateState[i] = m.GateState(i);
  MessageSlot = static_cast<uint8_t>(m.MessageSlot());
  TargetId = m.TargetId();
  Count = m.Count();
  if (MessageSlot != 0) {
    MessageKind = static_cast<int8_t>(MessageSlot);
    MessageTime = TickCount();
  }
}

void CastleWarStatus::Tick() {
  std::lock_guard<std::mutex> lock(timer_lock_);
  if (Active == 0) return;
  if (TimerMs <= 0) {
    TimerMs = 0;
    return;
  }
  const uint32_t now = TickCount();
  // The unsigned difference stays right when the tick counter wraps: from 4294967290 to 4 is 10
  // ms. Widening to 64 bits keeps a very long gap from overflowing the subtraction.
  const int64_t left = static_cast<int64_t>(TimerMs) - static_cast<int64_t>(now - LastTickMs);
  LastTickMs = now;
  TimerMs = left <= 0 ? 0 : static_cast<int32_t>(left);
}

void CastleWarStatus::Step() {
  if (Active == 0) return;
  if (State == 1 || State == 11 || State == 12) {
    ++BannerFrames;
    if (BannerFrames > kCwBannerEnd) {
      // The switch happens on the 241st step. Phase 1 goes on to 10, while 11 and 12 become 14,
      // which the next test releases within the same step.
      State = State == 1 ? 10 : 14;
    } else if (const int32_t alpha = BannerAlphaAt(BannerFrames); alpha >= 0) {
      BannerAlpha = static_cast<uint8_t>(alpha);
    }
  }
  if (State == 14) {
    Release();
    return;
  }
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  if (BaseMonster) BaseMonster->ProcessInView(Rect{0, 0, w, h});
  // At exactly 20000 ms the message is still shown; the unsigned difference also holds across a
  // counter wrap.
  if (MessageKind != 0 && TickCount() - MessageTime > kCwMessageShownMs) MessageKind = 0;
  if (CentreIconOn != 0)
    CentreIconKind = CastleWarCentreIconAt(MouseX.load(), MouseY.load(), w / 2, h / 2);
}

}  // namespace vaelmoor
