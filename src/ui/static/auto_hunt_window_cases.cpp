#include "ui/static/auto_hunt_window_cases.h"

#include <cstdint>

#include "device/auto_hunt_port.h"
#include "gui/auto_hunt_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "platform/numeric.h"
#include "resources/sprite.h"
#include "ui/static/static_drawing.h"

namespace vaelmoor {

namespace {

constexpr int32_t kMostHuntPoints = 1000000;
constexpr int32_t kHourMilliseconds = 3600000;

// A = the owner dialog's alpha over white.
uint32_t FadedWhite(const CGUIStatic& control) {
  const uint32_t a = control.dialog != nullptr ? control.dialog->opacity : 0xFF;
  return (a << 24) | 0xFFFFFFu;
}

void DrawHuntGauge(const CGUIStatic& control, float value) {
  if (control.sprite == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  // The value follows the server's points and time: converted saturated, whatever they are.
  const int32_t w = FloatToInt(value * static_cast<float>(control.width));
  control.sprite->DrawFrameStretched(static_cast<int32_t>(control.frameIndex), p.x, p.y, w,
                                     control.height, 1, FadedWhite(control));
}

float PointsGauge(const AutoHuntWindowView& view) {
  return static_cast<float>(view.points) / static_cast<float>(kMostHuntPoints);
}

// The hour gauge, then the warning while the points are below 21 % (also without a sprite).
void DrawHourGauge(const CGUIStatic& control) {
  AutoHuntPort& hunt = GetAutoHuntPort();
  const AutoHuntWindowView view = hunt.WindowView();
  DrawHuntGauge(control,
                static_cast<float>(view.hourTimeLeft) / static_cast<float>(kHourMilliseconds));
  if (static_cast<int64_t>(view.points) * 100 / kMostHuntPoints < 21) hunt.ShowLowPointsWarning();
}

void DrawHuntText(const CGUIStatic& control, int32_t x, int32_t y) {
  SelectStaticFont(4);
  DrawStaticTextEx(x, y, 180.0f, 15.0f, control.text, 0x11001, FadedWhite(control));
}

void DrawFadedFrame(const CGUIStatic& control) {
  if (control.sprite == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  control.sprite->DrawFrameEx(static_cast<int32_t>(control.frameIndex), p.x, p.y, 1, 1.0f, 0.0f,
                              FadedWhite(control), 0.0f, 0.0f);
}

void DrawRowHighlight(const CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  if (control.sprite != nullptr)
    control.sprite->DrawFrame(static_cast<int32_t>(control.frameIndex), p.x, p.y);
  const AutoHuntWindowView view = GetAutoHuntPort().WindowView();
  const int32_t s = view.selectedRow;
  const int32_t h = FrameHeight(view.rowHighlight, 0);
  if (s < 0 || view.rowHighlight == nullptr || h <= 0) return;
  view.rowHighlight->DrawFrame(8 - s, p.x, p.y + s * (h - 1));
}

}  // namespace

void AutoHuntWindowCases::Draw(CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  switch (control.id) {
    case kAutoHuntGauge:
      return DrawHuntGauge(control, PointsGauge(GetAutoHuntPort().WindowView()));
    case kAutoHuntGaugeText:
    case kAutoHuntTimeText:
    case kAutoHuntLevelText:
      return DrawHuntText(control, p.x, p.y);
    case kAutoHuntPercentList:
      return DrawRowHighlight(control);
    case kAutoHuntPercentChoice:
      return DrawFadedFrame(control);
    case kAutoHuntPlayGauge:
    case kAutoHuntMiniLevel:
      return DrawHourGauge(control);
    case kAutoHuntGuidePicture:
      DrawFadedFrame(control);
      if (control.dialog != nullptr)
        DrawHuntText(control, control.dialog->x + control.dialog->width / 2,
                     control.dialog->y + 310);
      return;
    case kAutoHuntMiniGauge:
      DrawHuntGauge(control, PointsGauge(GetAutoHuntPort().WindowView()));
      SelectStaticFont(4);
      DrawStaticTextEx(p.x + 80, p.y + 3, 180.0f, 15.0f, control.text, 0x11001, 0xFFFFFFFFu);
      return;
    case kAutoHuntTicketText:
      SelectStaticFont(4);
      DrawStaticText(p.x + 5, p.y, control.text, 0x11001, FadedWhite(control));
      return;
    default:
      return;
  }
}

bool AutoHuntWindowCases::OnMouse(CGUIStatic&, const StaticMouse& mouse) {
  if (mouse.message == 0x200) GetAutoHuntPort().TrackPercentRow(mouse.y);
  if (mouse.message == 0x201) GetAutoHuntPort().OnPercentListClick();
  return false;
}

void AutoHuntWindowCases::Register(StaticCaseTable& table) {
  table.mouseMoves.Register(kAutoHuntPercentList, *this);
  table.leftDowns.Register(kAutoHuntPercentList, *this);
  table.RegisterDraws(kAutoHuntGauge, kAutoHuntPercentChoice, *this);
  table.RegisterDraws(kAutoHuntPlayGauge, kAutoHuntLevelText, *this);
  for (uint32_t id :
       {kAutoHuntGuidePicture, kAutoHuntMiniGauge, kAutoHuntMiniLevel, kAutoHuntTicketText})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
