// The castle-war HUD record and its three drawing passes.
#include "stage/castle_war_status.h"
#include "net/net_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/field_msg_layouts.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/minimap_ids.h"
#include "net/field_msg_header.h"
#include "objects/game_object.h"
#include "platform/clock.h"
#include "platform/rect.h"
#include "resources/motion_set.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kCwWhite = 0xFFFFFFFFu;
constexpr uint32_t kCwYellow = 0xFFFFFF00u;
constexpr uint32_t kCwRed = 0xFFFF0000u;
constexpr uint32_t kCwGreen = 0xFF00FF00u;
constexpr uint32_t kCwGrey = 0xFF7F7F7Fu;
constexpr uint32_t kCwOutline = 0xFF000000u;
constexpr double kCwFarDistance = 250.0;

// A null sprite is skipped here, so callers can pass one that is not loaded without testing it.
void CwCentred(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour = kCwWhite,
               float angle = 0.0f, float pivot_x = 0.0f, float pivot_y = 0.0f) {
  if (sprite != nullptr)
    sprite->DrawFrameEx2(frame, x, y, 0, 1.0f, angle, colour, pivot_x, pivot_y);
}

// Answers 0 when the sprite, the frame or its image is missing, so layout sums still work.
int32_t CwFrameWidth(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = sprite != nullptr ? sprite->Frame(frame) : nullptr;
  return f != nullptr && f->image ? f->image->displayWidth : 0;
}

int32_t CwFrameHeight(jSprite* sprite, int32_t frame) {
  jSpriteFrame* f = sprite != nullptr ? sprite->Frame(frame) : nullptr;
  return f != nullptr && f->image ? f->image->displayHeight : 0;
}

// Frames 0-19 of every 40: the blink's first half.
bool CwFirstHalf() {
  return UpdateFrameCounter % 40 < 20;
}

struct CwMessageText {
  int32_t kind;
  int32_t text;
  uint32_t colour;
};
// Rows are grouped by colour, not by kind. Kind 12 has no row, so DrawMessage shows nothing for
// it.
constexpr CwMessageText kCwMessages[] = {
    {1, 1060073, kCwYellow}, {2, 1060071, kCwYellow}, {5, 1060080, kCwYellow},
    {6, 1060078, kCwYellow}, {9, 1060075, kCwYellow}, {3, 1060074, kCwRed},
    {4, 1060072, kCwRed},    {7, 1060081, kCwRed},    {8, 1060079, kCwRed},
    {10, 1060076, kCwRed},   {11, 1060066, kCwGreen}, {13, 1060077, kCwWhite},
};

// The two count digits centred 10 px either side of x; the tens only when there are any.
void CwDrawCount(jSprite* digits, int32_t count, int32_t x, int32_t y) {
  // The digit is also the frame number: 42 draws frame 4 on the left and frame 2 on the right,
  // while 7 draws only the right one.
  if (count / 10 > 0) CwCentred(digits, count / 10, x - 10, y);
  CwCentred(digits, count % 10, x + 10, y);
}

}  // namespace

// Shared by all records and not freed by Release; DrawGates leaves the bars out while it is null.
jSprite* CastleWarStatus::GaugeSprite = nullptr;

CastleWarStatus::CastleWarStatus() : MessageTime(TickCount()) {
  // The header words of an empty message 411 as its layout writes them (serial 0).
  FieldMsg411 empty;
  MessageValues = HeaderWords(empty.Init().data());
}

// Packs two header fields into each of the first two words, the second field in the upper half:
// type 411 puts 0x019B there. The serial fills the third word alone.
std::array<int32_t, 3> CastleWarStatus::HeaderWords(const uint8_t* message) {
  const FieldMsgHeader header = ReadFieldMsgHeader(message);
  return {static_cast<int32_t>(header.marker | static_cast<uint32_t>(header.type) << 16),
          static_cast<int32_t>(header.size | static_cast<uint32_t>(header.check) << 16),
          static_cast<int32_t>(header.serial)};
}

CastleWarStatus::~CastleWarStatus() = default;

void CastleWarStatus::Release() {
  // The object draws with the sprite and motion sets: it goes first.
  BaseMonster.reset();
  BaseMonsterSprite.reset();
  BaseMonsterMotion.reset();
  for (std::unique_ptr<jSprite>* s : {&BannerSprite, &ArrowSprite, &GateSprite, &TimerSprite,
                                      &PanelSprite, &CountSprite, &CentreSprite, &FlagSprite})
    s->reset();
  MessageKind = 0;
  MessageTime = TickCount();
  // Negative coordinates mean "not set"; DrawMarkers draws nothing until both points have been
  // given.
  SourceX = SourceY = TargetX = TargetY = -1.0;
  {
    // The timer fields change under the lock that TimerLeft and LastTick take, so a reader on
    // another thread cannot catch TimerMs or LastTickMs half written. The block ends the lock
    // before the remaining fields are reset.
    std::lock_guard<std::mutex> lock(timer_lock_);
    Active = 0;
    TimerMs = 0;
    LastTickMs = 0;
  }
  Side = 0;
  State = 0;
  BannerFrames = 0;
  BannerAlpha = 0;
  CentreIconOn = 0;
  CentreIconKind = 0;
}

int32_t CastleWarStatus::TimerLeft() const {
  std::lock_guard<std::mutex> lock(timer_lock_);
  return TimerMs;
}

uint32_t CastleWarStatus::LastTick() const {
  std::lock_guard<std::mutex> lock(timer_lock_);
  return LastTickMs;
}

// Ignored while the record is inactive, so a late position cannot replace the -1 that Release
// left. The other setters follow the same rule.
void CastleWarStatus::SetSource(double x, double y) {
  if (Active == 0) return;
  SourceX = x;
  SourceY = y;
}

void CastleWarStatus::SetTarget(double x, double y) {
  if (Active == 0) return;
  TargetX = x;
  TargetY = y;
}

void CastleWarStatus::SetFlag(double x, double y) {
  if (Active == 0) return;
  FlagX = x;
  FlagY = y;
}

void CastleWarStatus::SetGauge(int32_t index, int32_t maximum, int32_t value) {
  if (Active == 0) return;
  // Indices 3 and 4 trade places here, and DrawGates applies the same swap when it reads. A value
  // set for index 3 is stored in slot 4 and shows at gate 3, so the two tables have to change
  // together.
  static constexpr int32_t kSlot[kGates] = {0, 1, 2, 4, 3};
  if (index < 0 || index >= kGates) return;
  Gauge[kSlot[index]] = {maximum, value};
}

int32_t CastleWarStatus::GetTargetId() const {
  if (Active == 0) return -1;
  // The low 16 bits are read as signed, so 65535 comes out as -1, the same answer as for an
  // inactive record.
  return static_cast<int16_t>(TargetId);
}

void CastleWarStatus::Draw(int32_t pass, uint8_t flag) {
  // The map view test also protects DrawMarkers, which uses the view without testing it again. The
  // banner sprite stands for the whole set here; the passes test the other sprites themselves.
  if (Active == 0 || !BannerSprite || g_pProject == nullptr || g_pProject->GetMapView() == nullptr)
    return;
  if (pass == 0)
    DrawBanner();
  else if (pass == 1)
    DrawMarkers(flag);
  else if (pass == 2)
    DrawHud(flag);
  // Text queued by a pass is written out before the font goes back to slot 0, so nothing drawn
  // later inherits this HUD's font.
  if (CTextRenderer* text = GetGuiServices().textRenderer) text->Flush();
  SelectGuiFontSlot(0);
}

void CastleWarStatus::DrawBanner() {
  const int32_t w = GetScreenWidth(), h = GetScreenHeight();
  // The alpha goes into the top byte over white, so 128 gives 0x80FFFFFF and fades every banner
  // piece alike.
  const uint32_t c = static_cast<uint32_t>(BannerAlpha) << 24 | 0xFFFFFFu;
  jSprite* banner = BannerSprite.get();
  const int32_t top = h / 2 - 150;
  // The left piece names the side and appears only in the three states that have a result or
  // opening to show. Sides 2 and 3 get no banner at all, since the next test leaves before the
  // base frame.
  if ((State == 1 || State == 11 || State == 12) && (Side == 0 || Side == 1))
    CwCentred(banner, Side == 0 ? 6 : 7, w / 2 - 130, top, c);
  if (Side == 2 || Side == 3) return;
  CwCentred(banner, 0, w / 2, top, c);
  if (State == 1) {
    CwCentred(banner, 1, w / 2 + 130, top, c);
    CwCentred(banner, 3, w / 2, h / 2 - 70, c);
  } else if (State == 11 || State == 12) {
    CwCentred(banner, 2, w / 2 + 130, top, c);
    CwCentred(banner, State == 11 ? 4 : 5, w / 2, h / 2 - 70, c);
  }
}

void CastleWarStatus::DrawMarkers(uint8_t flag) {
  if (State != 10 || SourceX < 0.0 || SourceY < 0.0 || TargetX < 0.0 || TargetY < 0.0 ||
      !ArrowSprite || !CountSprite)
    return;
  const Rect& camera = *g_pProject->GetMapView()->GetViewRect();
  // Map positions become screen positions by taking off the camera's top left corner.
  auto sx = [&](double x) { return static_cast<int32_t>(x) - camera.left; };
  auto sy = [&](double y) { return static_cast<int32_t>(y) - camera.top; };
  // Screen y grows downwards, so dy is taken the other way round. With dx as the first argument of
  // atan2, 0 degrees points up and angles grow clockwise: a target straight to the right gives 90.
  const double dx = TargetX - SourceX, dy = SourceY - TargetY;
  const float angle = static_cast<float>(std::atan2(dx, dy) * 180.0 / std::numbers::pi);
  const double d = std::hypot(dx, dy);
  // Five arrow frames, each held for 5 counts of a 25-count cycle.
  const int32_t f = UpdateFrameCounter % 25 / 5;
  const bool near = d < kCwFarDistance;
  const bool targeted = TargetId != kNoTarget;
  jSprite* arrow = ArrowSprite.get();
  auto arrow_round_source = [&] {
    // The negative pivot pushes the arrow away from the source towards the target. Both callers
    // run at a distance of 250 or more, where the clamp gives 100.
    const float r = static_cast<float>(std::clamp(d, 50.0, 100.0));
    CwCentred(arrow, f, sx(SourceX), sy(SourceY), kCwWhite, angle, 0.0f, -r);
  };
  if (flag != 0) {
    // Close by with no target chosen, an arrow above the spot replaces the count and the flag.
    if (near && !targeted) {
      CwCentred(arrow, f, sx(TargetX), sy(TargetY - 96), kCwWhite, -180.0f, 0.0f, 90.0f);
      return;
    }
    if (!near) arrow_round_source();
    CwDrawCount(CountSprite.get(), Count, sx(TargetX), sy(TargetY - 170));
    // An 18-count cycle with uneven holds: frame 0 lasts 3 counts, frames 1 to 3 last 5 each.
    const int32_t m = UpdateFrameCounter % 18;
    const int32_t g = m < 3 ? 0 : m < 8 ? 1 : m < 13 ? 2 : 3;
    CwCentred(FlagSprite.get(), g, sx(FlagX), sy(FlagY - 96));
    return;
  }
  if (near && targeted) {
    CwDrawCount(CountSprite.get(), Count, sx(TargetX), sy(TargetY - 90));
  } else if (near) {
    CwCentred(arrow, f, sx(TargetX), sy(TargetY), kCwWhite, -180.0f, 0.0f, 90.0f);
  } else {
    arrow_round_source();
  }
}

void CastleWarStatus::DrawHud(uint8_t flag) {
  if (MessengerWarState.state < 2) return;
  // The gates, message and timer hang below the minimap. Without that dialog its place and size
  // count as 0, and they are laid out from the screen's corner.
  const CGUIDialog* hud = FindDialog(kMinimapDialogId);
  const int32_t x = hud != nullptr ? hud->x : 0, y = hud != nullptr ? hud->y : 0;
  const int32_t wd = hud != nullptr ? hud->width : 0, hd = hud != nullptr ? hud->height : 0;
  DrawGates(x + 17, y + hd + 18);
  DrawMessage(x + wd - 10, y + hd + 88);
  DrawTimer(x + wd - 66, y + hd + 64);
  DrawPanel(flag);
  DrawCentreIcon();
}

void CastleWarStatus::DrawGates(int32_t x0, int32_t y0) {
  jSprite* gates = GateSprite.get();
  if (gates == nullptr) return;
  static constexpr int32_t kGaugeOfGate[kGates] = {0, 1, 2, 4, 3};
  for (int32_t i = 0; i < kGates; ++i) {
    const int32_t x = x0 + 35 * i;
    // Each gate owns two frames, even for standing and odd for state 2, so gate 3 uses 6 and 7. In
    // state 1 the even frame blinks by turning partly transparent.
    if (GateState[i] == 2)
      CwCentred(gates, 2 * i + 1, x, y0);
    else
      CwCentred(gates, 2 * i, x, y0, GateState[i] == 1 && CwFirstHalf() ? 0x96FFFFFFu : kCwWhite);
    const GaugeValue& g = Gauge[kGaugeOfGate[i]];
    // A maximum of 0 has no share to show: the bar is left out rather than divided by 0.
    if (GaugeSprite != nullptr && g.maximum > 0) {
      // The product is taken in 64 bits because a value of 100000000 times 32 no longer fits in
      // 32. A gauge at 150 of 300 gives 16 of the 32 px.
      const int64_t width = static_cast<int64_t>(g.value) * 32 / g.maximum;
      GaugeSprite->DrawFrameStretched(0, x - 16, y0 + 18, static_cast<int32_t>(width), 5, 0,
                                      kCwWhite);
    }
  }
  // A sixth picture takes the next place in the row, 5 times 35 px along, and follows the state of
  // the last gate.
  CwCentred(gates, GateState[4] == 2 ? 10 : 11, x0 + 175, y0);
}

void CastleWarStatus::DrawMessage(int32_t right, int32_t y) {
  CTextRenderer* text = GetGuiServices().textRenderer;
  if (text == nullptr) return;
  const CwMessageText* found = nullptr;
  for (const CwMessageText& m : kCwMessages)
    if (m.kind == MessageKind) found = &m;
  if (found == nullptr) return;
  // The font is chosen before the width is measured, since the line is placed by its right edge.
  // It also hops 2 px with the blink.
  SelectGuiFontSlot(2);
  const std::u16string_view line = StringText(found->text);
  text->DrawText(right - text->GetTextWidth(line), CwFirstHalf() ? y + 2 : y, line, 0x10001, 1.0f,
                 found->colour, 255, kCwOutline);
  text->Flush();
  SelectGuiFontSlot(0);
}

void CastleWarStatus::DrawTimer(int32_t tx, int32_t ty) {
  jSprite* timer = TimerSprite.get();
  if (timer == nullptr) return;
  CwCentred(timer, 11, tx, ty);
  if (CTextRenderer* text = GetGuiServices().textRenderer)
    text->DrawText(tx, ty - 18, StringText(1060022), 0x11001, 1.0f, 0xFF323232u, 255, kCwOutline);
  CwCentred(timer, 10, tx + 2, ty + 8);
  // Read once, so the digits and the colour come from the same moment even if the timer changes
  // meanwhile.
  const int32_t left = TimerLeft();
  const int32_t xs[4] = {tx - 26, tx - 11, tx + 15, tx + 30};
  if (State == 13 || left < 1) {
    for (int32_t x : xs) CwCentred(timer, 0, x, ty + 8, kCwGrey);
    return;
  }
  // 125500 ms is 2 minutes and 5 seconds: digits 0, 2, 0, 5, in yellow because 1 to 4 minutes are
  // left. In the last minute the colour swaps between red and yellow every half second.
  const int32_t m = left / 60000, s = left % 60000 / 1000;
  uint32_t colour = kCwWhite;
  if (m >= 1 && m <= 4) colour = kCwYellow;
  if (m == 0) colour = left % 1000 < 500 ? kCwRed : kCwYellow;
  // The extra remainder on the tens of minutes keeps the frame within 0 to 9 from 100 minutes on.
  const int32_t digits[4] = {m / 10 % 10, m % 10, s / 10, s % 10};
  for (int32_t i = 0; i < 4; ++i) CwCentred(timer, digits[i], xs[i], ty + 8, colour);
}

void CastleWarStatus::DrawPanel(uint8_t flag) {
  jSprite* panel = PanelSprite.get();
  if (panel == nullptr) return;
  const int32_t cx = GetScreenWidth() / 2;
  // Half the frame's height plus 10 leaves a 10 px margin above the centred panel.
  const int32_t py = CwFrameHeight(panel, 4) / 2 + 10;
  if (GateState[4] == 2 && flag != 0) {
    CwCentred(panel, 5, cx, py, 0xC8FFFFFFu);
    CwCentred(panel, 6, cx, py);
    // The still halves: frame 7 left of the centre, frame 8 right of it. The end animation
    // replaces one of them, kept against the centre by the difference of the widths.
    const int32_t step = UpdateFrameCounter % 38;
    // k runs from 0 to 7: counts 0 to 2 give 0, 3 to 7 give 1, and 33 to 37 give 7. The left
    // animation therefore uses frames 9 to 16 and the right one 17 to 24.
    const int32_t k = (step + 2) / 5;  // one step at 3, 8, ..., 33
    int32_t left = 7, right = 8;
    if (PanelAnimKind == 2) right = 17 + k;
    if (PanelAnimKind == 1) left = 9 + k;
    // Frames are placed by their centre, so one 40 px wider than the still half moves 20 px
    // outwards to keep its inner edge in place. The still halves give a shift of 0.
    const int32_t left_shift = (CwFrameWidth(panel, left) - CwFrameWidth(panel, 7)) / 2;
    const int32_t right_shift = (CwFrameWidth(panel, right) - CwFrameWidth(panel, 8)) / 2;
    CwCentred(panel, left, cx - 30 - left_shift, py);
    CwCentred(panel, right, cx + 30 + right_shift, py);
    return;
  }
  CwCentred(panel, 4, cx, py, 0x50FFFFFFu);
  const int32_t lamps[kGates][2] = {{-45, 80}, {70, 80}, {-27, 22}, {56, 22}, {50, -30}};
  for (int32_t i = 0; i < kGates; ++i) {
    // State 2 shows frame 3, state 1 blinks between frames 1 and 0, and any other state stays on
    // 0.
    const int32_t frame = GateState[i] == 2 ? 3 : GateState[i] == 1 && CwFirstHalf() ? 1 : 0;
    CwCentred(panel, frame, cx + lamps[i][0], py + lamps[i][1]);
  }
}

void CastleWarStatus::DrawCentreIcon() {
  jSprite* icons = CentreSprite.get();
  if (icons == nullptr || CentreIconOn == 0) return;
  const int32_t cx = GetScreenWidth() / 2, cy = GetScreenHeight() / 2;
  CwCentred(icons, 0, cx, cy);
  struct Place {
    int32_t dx, dy;
  };
  static constexpr Place kPlaces[] = {{0, 65},  {0, 0},  {-80, 65}, {80, 65},
                                      {-80, 0}, {80, 0}, {0, -65}};
  // Kinds 31 to 37 select a place and frame k + 1: kind 34 gives k = 3, so frame 4 is drawn 80 px
  // right and 65 px down. Any other kind leaves just the base frame drawn above.
  const int32_t k = CentreIconKind - 31;
  if (k < 0 || k >= 7) return;
  CwCentred(icons, k + 1, cx + kPlaces[k].dx, cy + kPlaces[k].dy);
}

}  // namespace vaelmoor
