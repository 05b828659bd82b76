#pragma once

#include <array>

#include <cstdint>
#include <vector>

namespace vaelmoor {

class MyStage;
class jObject_Effect;
struct Rect;

// The overlays the stage frame paints itself, each one step of the frame; and the small rules
// they are made of.

// The frame of "f_number1.spr" the PvP count-down shows for `counter` frames left: 3, 2 or 1;
// kPvpStartPicture while the start picture holds the counter; -1 for nothing.
inline constexpr int32_t kPvpStartPicture = 100;
int32_t PvpCountdownFrame(uint32_t counter);
// The white flash's alpha at its frame `t` (0..159).
int32_t ScreenFlashAlpha(int32_t t);
// The stage title banner's alpha at its frame `t`; -1 outside frames 1..280.
int32_t StageTitleAlpha(int32_t t);
// The theme mark of the banner: the frame of "ThemeAttribute.spr" for the theme's attribute
// value (0-6), -1 for none (a negative value, or a theme the start-up table does not hold).
int32_t ThemeMarkFrame(int32_t theme);
// One digit of the combo counter: the digit sprite (0 "img_CNumber1.spr", 1 the hundreds'
// "img_CNumber2.spr"), the digit and its x from the anchor.
struct ComboDigit {
  int32_t sprite = 0;
  int32_t digit = 0;
  int32_t dx = 0;
};
std::vector<ComboDigit> ComboDigits(int32_t count);
// A filled rectangle of the dark mask: x, y, width, height.
struct FillRect {
  int32_t x = 0, y = 0, w = 0, h = 0;
};
// The fills round the dark mask's hole of w x h centred at (x, y - 50) on a W x H screen.
std::vector<FillRect> DarkMaskFills(int32_t x, int32_t y, int32_t w, int32_t h, int32_t screen_w,
                                    int32_t screen_h);

// The text of the shortcut bar's hovered control at the mouse (x, y): the menu bar 29054-29057,
// then the open sub-menus 29050-29053 (29077 and 29078 win over their rows); 0 for none.
int32_t ShortcutBarLabel(int32_t x, int32_t y);

// Steps of the frame.
// The minutes left on an effect timer plate's two digits: the frames of the tens and the units
// digit; {-1, -1} when the timed state has run out.
struct PlateDigits {
  int32_t tens = -1, units = -1;
};
PlateDigits TimerPlateDigits(int32_t frames_left);
// After a named area effect (kinds 2616, 2750, 2801, 2802) is drawn: its name on a dark box and
// the minutes left from the buff board's digits, while the named effect's time runs.
void DrawEffectTimerPlate(MyStage& stage, const jObject_Effect& effect, const Rect& view);
void DrawDarkMask(MyStage& stage);
void DrawMapBorders(MyStage& stage);
void DrawPvpCountdown(MyStage& stage);
void DrawScreenFlash(MyStage& stage);
// The update's step of the white flash: one frame on, and off with its counter back at 0 once it
// reaches 160.
void AdvanceScreenFlash(MyStage& stage);
// The notice lines with new text go into the chat window in pieces of at most 560 px.
void CopyNoticeLinesToChat(MyStage& stage);
void DrawHelperMarker(MyStage& stage);
// The helper marker's place above the helper figure: its left, top, right and bottom on the
// screen; false without the figure or the marker's sprite.
bool HelperMarkerRect(MyStage& stage, std::array<int32_t, 4>& rect);
void DrawStageTitleBanner(MyStage& stage);
void DrawKillCounters(MyStage& stage);
void DrawReturnToSelectScreen(MyStage& stage);
void DrawKillCountBanner(MyStage& stage);
void DrawComboCounter(MyStage& stage);
void DrawShortcutBarLabels(MyStage& stage);

}  // namespace vaelmoor
