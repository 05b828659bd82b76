#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace vaelmoor {

class MyStage;
class jSprite;
class jObject;

// The click area of one HUD icon: its centre, then left, top, right, bottom.
struct EventIconRect {
  int32_t centreX = 0;
  int32_t centreY = 0;
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// One HUD icon record: hover flag, click area and hover zoom.
struct HudIconRecord {
  int32_t hover = 0;
  EventIconRect rect;
  float scale = 0.0f;
};

// The HUD blink record the HUD functions read.
struct HudBlinkState {
  uint16_t word = 0;
  uint8_t flag = 0;
  float level = 0.5f;
  std::array<int32_t, 4> values{};
  int32_t alpha = 255;
  int32_t counter = 0;
  std::array<uint8_t, 1792> block{};
  std::array<int32_t, 7> indexes{-1, -1, -1, -1, -1, -1, -1};
};
// The HUD event icons: their click areas, sprites, hover records and the point gauge.
struct MyStageHudData {
  std::array<HudIconRecord, 12> HudIcons{};
  // The icon sprites the click areas were measured on (null: not loaded, the icon takes no
  // press).
  std::array<std::unique_ptr<jSprite>, 12> HudIconSprites;
  EventIconRect SharedSlotRect;
  HudBlinkState HudBlink;
  HudIconRecord MinuteEventIcon{0, {}, 1.0f};
  HudIconRecord WebEventButton{0, {}, 1.0f};
  uint8_t WebEventButtonFrame = 1;
  HudIconRecord ServiceEventIcon{0, {}, 1.0f};
  HudIconRecord CoinEventIcon{0, {}, 1.0f};
  HudIconRecord DonateStoneIcon{0, {}, 1.0f};
  jSprite* MinuteEventSprite = nullptr;
  jSprite* WebEventButtonSprite = nullptr;
  jSprite* ServiceEventSprite = nullptr;
  jSprite* CoinEventSprite = nullptr;
  jSprite* DonateStoneSprite = nullptr;
  // The coin event's animation object ("Coin_event.spr" with its motions; borrowed, null: none).
  jObject* CoinEventAnimation = nullptr;
  // The point gauge's tag icon ("icon_Tag.spr", HUD icon record 11): its scale step, its
  // drawing in the last strip slot (pulsing while the points reach the stage's maximum) and its
  // tooltip; the fill ratio of the points, the pulse alpha (150 to 255) and its direction.
  static constexpr size_t kTagIconRecord = 10;
  float PointGaugeRatio = 0.0f;
  float PointGaugeAlpha = 255.0f;
  uint8_t PointGaugeRising = 1;
  HudIconRecord& PvpEventIcon1 = HudIcons[5];
  HudIconRecord& PvpEventIcon2 = HudIcons[6];
  // The helper balloon (dialog 29526): drawn frames left, the object it follows (borrowed, null:
  // none), its on flag (it counts down and draws only while 1) and the help-say entry it shows.
  int32_t HelperBalloonCountdown = 0;
  jObject* HelperBalloonAnchor = nullptr;
  uint8_t HelperOnFlag = 0;
  int32_t HelperSayIndex = -1;
  // The NPC shop's two flag bytes: opening an NPC sell list clears the first and sets the second.
  uint8_t NpcRequestPending = 0;
  uint8_t NpcShopOpen = 0;
};

// With show 1 shows the helper balloon for 1200 drawn frames with help-say entry `index`; with
// show 0 hides it.
void ShowHelperBalloon(MyStage& stage, int32_t index, uint8_t show);

void DrawHud(MyStage& stage);
int32_t CountStripIcons(MyStage& stage, int32_t s1, int32_t s2, int32_t s3, int32_t s4, int32_t s5,
                        int32_t s6, int32_t s7, int32_t s8, int32_t s9, int32_t s10, int32_t s11,
                        int32_t s12, int32_t s13, int32_t s14);
// The strip's event icons (their sprites are the resource loading's, borrowed; null: the
// icon is not drawn) and their steps.
void PulseMinuteEventIcons(MyStage& stage);
void DrawMinuteEventIcons(MyStage& stage);
void DrawMinuteEventTooltip(MyStage& stage);
void DrawMallLoginDialog(MyStage& stage);
void PulseDonateStoneIcon(MyStage& stage);
void DrawDonateStoneIcon(MyStage& stage);
void DrawDonateStoneTooltip(MyStage& stage);
void PulseServiceEventIcon(MyStage& stage);
void DrawServiceEventIcon(MyStage& stage);
void DrawServiceEventTooltip(MyStage& stage);
void PulseCoinEventIcon(MyStage& stage);
void DrawCoinEventIcon(MyStage& stage);
void DrawCoinEventTooltip(MyStage& stage);
// The two PvP-event icons beside the minimap: the icon records that stage creation gives
// their offsets from the minimap (kept in the centre fields) and their sprites. While an icon
// shows, its step draws it, moves its scale and, hovered, draws its tooltip.
void DrawPvpEventIcon1(MyStage& stage);
void DrawPvpEventIcon2(MyStage& stage);
// The PvP-event icon of `kind` (0 or 1) is offered, its channel test aside.
bool PvpEventIconOffered(const MyStage& stage, uint32_t kind);
// The point gauge's tag icon ("icon_Tag.spr", HUD icon record 11): its scale step, its
// drawing in the last strip slot (pulsing while the points reach the stage's maximum) and its
// tooltip; the fill ratio of the points, the pulse alpha (150 to 255) and its direction.
// Message 867 (reset byte at 12, stage at 14, points at 16) on window 73001 and the tag icon's
// fill ratio; a stage outside 1..3 has no maximum and gives ratio 0.
void UpdatePointGauge(MyStage& stage, const uint8_t* message, size_t size);
int32_t PointGaugeMaximum(int32_t stage);
float PointGaugeRatioOf(int32_t points, int32_t stage);
void StepPointGaugeScale(MyStage& stage);
void DrawPointGaugeIcon(MyStage& stage);
void DrawPointGaugeTooltip(MyStage& stage);
// The mouse move's hover flags of the HUD icons at (x, y).
void SetHudIconHovers(MyStage& stage, int32_t x, int32_t y);

}  // namespace vaelmoor
