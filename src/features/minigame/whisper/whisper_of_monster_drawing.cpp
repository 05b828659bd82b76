/*
 * Draws the event for the current frame from state that is filled in elsewhere. Draw chooses by
 * phase, then by subState and by whether the map is the lobby or the battle map; DrawBattle puts
 * the battle's parts together. Timers, stages and scores are read here and not advanced. Frame
 * skips a null sprite, while code that calls a sprite directly tests it first.
 */
#include "features/minigame/whisper/whisper_of_monster_event.h"

#include <cstring>
#include <string>

#include "charselect/my_char_select.h"
#include "core/app_globals.h"
#include "core/screen_size.h"
#include "field/field_state.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/wide_text.h"
#include "resources/text_renderer.h"
#include "stage/my_stage.h"
#include "stage/my_stage_overlays_data.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/dialogs/hud_dialogs.h"
#include "ui/tooltips/hover_tooltip_dispatch.h"
#include "ui/tooltips/item_tooltip.h"
#include "ui/ui_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kBandColour = 0x7FFFFFFFu;
constexpr uint32_t kOutline = 0xFF000000u;
constexpr uint32_t kBoardLineColour = 0xC054F9E6u;

// The low eight bits of alpha become the top byte: 128 gives 0x80FFFFFF. Values outside 0 to 255
// wrap, so 256 would be fully transparent.
uint32_t AlphaOverWhite(int32_t alpha) {
  return (static_cast<uint32_t>(alpha & 0xFF) << 24) | 0x00FFFFFFu;
}

void Frame(jSprite* s, int32_t frame, int32_t x, int32_t y, uint32_t colour = kWhite) {
  if (s != nullptr) s->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

// The local player's screen position and facing; false without a player in use.
bool OwnScreenPos(int32_t& x, int32_t& y, int32_t& facing) {
  if (g_pProject == nullptr || g_pMyStage == nullptr) return false;
  const jObject_MyPlayer* own = g_pMyStage->LocalPlayer;
  if (own == nullptr || own->inUse == 0) return false;
  x = y = 0;
  const Rect* view = g_pProject->mapView ? g_pProject->mapView->GetViewRect() : nullptr;
  if (view != nullptr) own->GetScreenPos(*view, &x, &y);
  facing = own->direction < 0 ? -1 : 1;
  return true;
}

void Text(CTextRenderer& r, int32_t x, int32_t y, std::u16string_view text, uint32_t flags,
          uint32_t colour) {
  r.DrawText(x, y, text, flags, 1.0f, colour, 255, kOutline);
}

std::u16string Number(int32_t value) {
  return Utf8ToUtf16(std::to_string(value));
}

}  // namespace

WhisperOfMonsterEvent::CountdownNumber WhisperOfMonsterEvent::CountdownAt(int32_t logoTimer,
                                                                          int32_t screenHeight) {
  // Each number takes 40 steps of the timer, and step falls from 39 to 0 as the timer runs down.
  // From 39 to 30 the number moves up from below: on a 768-high screen step 39 gives 384 - 130 +
  // 556 = 810, off the screen, and step 30 gives 638. From 29 it rests at 254, and from 19 it
  // fades, reaching alpha 0 at step 0. A timer of 399 shows 10, and 39 shows 1.
  const int32_t step = logoTimer % 40;
  CountdownNumber n;
  n.value = logoTimer / 40 + 1;
  n.alpha = step >= 20 ? 255 : step * 255 / 20;
  n.y = screenHeight / 2 - 130;
  if (step >= 30) n.y += screenHeight * (step - 10) / 40;
  return n;
}

uint32_t WhisperOfMonsterEvent::TimeDigitColour(int32_t seconds, int32_t phase) {
  constexpr uint32_t kGrey = 0xFF7F7F7Fu;
  constexpr uint32_t kWhite = 0xFFFFFFFFu;
  constexpr uint32_t kYellow = 0xFFFFFF00u;
  constexpr uint32_t kRed = 0xFFFF0000u;
  if (phase == 4 || seconds <= 0) return kGrey;
  // The units digit of the minutes decides, not the whole time: 360 seconds (6:00) is white, but
  // 660 (11:00) has the digit 1 and is yellow.
  const int32_t minuteUnits = (seconds / 60) % 10;
  if (minuteUnits >= 5) return kWhite;
  if (minuteUnits >= 1) return kYellow;
  // Only the last minute turns red: 10:00 to 10:59 read as a thousand mod stays yellow.
  return seconds % 1000 < 500 ? kRed : kYellow;
}

int32_t WhisperOfMonsterEvent::NumberDigits(int32_t value, std::array<Digit, 3>& out) {
  // Leading zeros are dropped and the rest is centred on x, 40 pixels apart: 105 gives 1, 0, 5 at
  // -40, 0, 40, and 42 gives 4, 2 at -20, 20. Thousands are cut off, so 1005 becomes a single 5.
  const int32_t h = value / 100 % 10;
  const int32_t t = value / 10 % 10;
  const int32_t u = value % 10;
  if (h > 0) {
    out = {Digit{h, -40}, Digit{t, 0}, Digit{u, 40}};
    return 3;
  }
  if (t > 0) {
    out[0] = {t, -20};
    out[1] = {u, 20};
    return 2;
  }
  out[0] = {u, 0};
  return 1;
}

void WhisperOfMonsterEvent::DrawNumber(int32_t x, int32_t y, int32_t value, int32_t alpha,
                                       float scale) {
  if (numberSprite == nullptr) return;
  std::array<Digit, 3> digits{};
  const int32_t n = NumberDigits(value, digits);
  for (int32_t i = 0; i < n; ++i)
    numberSprite->DrawFrameEx(digits[i].frame, x + digits[i].dx, y, 1, scale, 0.0f,
                              AlphaOverWhite(alpha), 0.0f, 0.0f);
}

void WhisperOfMonsterEvent::DrawTime(jSprite& digits, int32_t x, int32_t y, int32_t seconds) {
  // The digits stop at 00:00 for a negative time, while the colour is chosen from the unclamped
  // value. Minutes wrap at 100; 754 seconds gives the frames 1, 2, 3, 4 for 12:34.
  const int32_t shown = seconds > 0 ? seconds : 0;
  const int32_t minutes = shown / 60 % 100;
  const int32_t secs = shown % 60;
  const uint32_t colour = TimeDigitColour(seconds, phase);
  const int32_t frames[] = {minutes / 10, minutes % 10, secs / 10, secs % 10};
  const int32_t dx[] = {85, 97, 152, 164};
  for (int32_t i = 0; i < 4; ++i) Frame(&digits, frames[i], x + dx[i], y + 8, colour);
}

void WhisperOfMonsterEvent::DrawScoreBoard() {
  if (boardSprite == nullptr || timeDigits == nullptr) return;
  const int32_t w = GetScreenWidth();
  constexpr int32_t kTop = 0;
  const int32_t x0 = w - GuiFrameWidth(boardSprite.get(), 0);
  Frame(boardSprite.get(), 0, x0, kTop);
  DrawTime(*timeDigits, x0, kTop, timeLeft);
  // The lower part is right-aligned by its own width, so the two parts may start at different x.
  // The text columns hang from x1, the time digits from x0.
  const int32_t x1 = w - GuiFrameWidth(boardSprite.get(), 1);
  const int32_t y1 = kTop + GuiFrameHeight(boardSprite.get(), 0);
  Frame(boardSprite.get(), 1, x1, y1, 0xC0FFFFFFu);
  CTextRenderer* r = GetGuiServices().textRenderer;
  if (r == nullptr) return;
  constexpr uint32_t kFlags = 0x1001;
  // The own rank follows the ranking entries: 12 header bytes and five entries of 24 put it at 12
  // + 5 * 24 = 132.
  const auto rank = static_cast<int32_t>(GetLe32(ranking.data() + 132));
  const std::u16string own =
      IsLocalPlayerGuardian() ? std::u16string(u"-") : Number(rank) + StringText(1065135);
  Text(*r, x1 + 21, y1 + 6, own, kFlags, kBoardLineColour);
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    Text(*r, x1 + 96, y1 + 6, g_pMyStage->LocalPlayer->name.view(), kFlags, kBoardLineColour);
  Text(*r, x1 + 180, y1 + 6, Number(OwnScore()), kFlags, kBoardLineColour);
  constexpr uint32_t kColours[kRankingEntries] = {0xC0FFC600u, 0xC0FF8400u, 0xC0FF5A00u,
                                                  0xC0D9D9D9u, 0xC0D9D9D9u};
  for (int32_t i = 0; i < kRankingEntries; ++i) {
    const uint8_t* entry = ranking.data() + 12 + 24 * i;
    const auto* text = reinterpret_cast<const char*>(entry);
    // A name may fill its field with no terminating zero, so its length is bounded by the field;
    // the score follows directly after it.
    const std::string narrow(text, strnlen(text, kNameBytes));
    const int32_t y = y1 + 30 + 18 * i;
    Text(*r, x1 + 21, y, StringText(1063046 + i), kFlags, kColours[i]);
    Text(*r, x1 + 96, y, Utf8ToUtf16(narrow), kFlags, kColours[i]);
    Text(*r, x1 + 180, y, Number(static_cast<int32_t>(GetLe32(entry + kNameBytes))), kFlags,
         kColours[i]);
  }
  r->Flush();
}

void WhisperOfMonsterEvent::DrawWaitCountdown() {
  if (waitDigits == nullptr || boardSprite == nullptr) return;
  const int32_t x0 = GetScreenWidth() - GuiFrameWidth(boardSprite.get(), 0);
  Frame(boardSprite.get(), 2, x0, 0);
  DrawTime(*waitDigits, x0, 0, waitSeconds);
}

void WhisperOfMonsterEvent::DrawBonusScore() {
  int32_t px = 0, py = 0, d = 1;
  if (!OwnScreenPos(px, py, d) || bonusDigits == nullptr || bonusTimer < 1) return;
  const int32_t value = BonusPoints();
  if (value < 1) return;
  // The popup stands 50 pixels to the side opposite to the facing and climbs as the timer falls:
  // at 80 it is 50 above the player's position, at 1 it is 50 + 79 / 2 = 89 above.
  const int32_t x = px - 50 * d;
  const int32_t y = py - 50 - (80 - bonusTimer) / 2;
  constexpr int32_t kPlus = 10;
  jSprite* s = bonusDigits.get();
  // The row is laid out by digit count: 250 draws the plus at x - 30 and 2, 5, 0 at x - 15, x and
  // x + 15. Beyond four digits the higher ones are dropped, so 12345 shows as +2345.
  if (value >= 1000) {
    Frame(s, kPlus, x - 45, y);
    const int32_t frames[] = {value / 1000 % 10, value / 100 % 10, value / 10 % 10, value % 10};
    for (int32_t i = 0; i < 4; ++i) Frame(s, frames[i], x - 30 + 15 * i, y);
  } else if (value >= 100) {
    Frame(s, kPlus, x - 30, y);
    const int32_t frames[] = {value / 100, value / 10 % 10, value % 10};
    for (int32_t i = 0; i < 3; ++i) Frame(s, frames[i], x - 15 + 15 * i, y);
  } else if (value >= 10) {
    Frame(s, kPlus, x - 20, y);
    Frame(s, value / 10, x - 5, y);
    Frame(s, value % 10, x + 10, y);
  } else {
    Frame(s, kPlus, x - 15, y);
    Frame(s, value, x, y);
  }
}

void WhisperOfMonsterEvent::DrawPunishMark() {
  if (punishMark.object == nullptr || punishMarkShown == 0 || g_pProject == nullptr) return;
  jObject& mark = *punishMark.object;
  const Rect* view = g_pProject->mapView ? g_pProject->mapView->GetViewRect() : nullptr;
  if (view == nullptr) return;
  const auto over = [&](const jObject& p) {
    int32_t x = 0, y = 0;
    p.GetScreenPos(*view, &x, &y);
    mark.SetPos(x - 20, y - 65);
    mark.Draw(ScreenRect, -1);
  };
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  // When the own character is the target the pool is not searched, even if the own player is not
  // in use.
  if (own != nullptr && punishTarget == MyCharacterId) {
    if (own->inUse != 0) over(*own);
    return;
  }
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p != nullptr && p->inUse != 0 && p->GetServerId() == punishTarget) over(*p);
  }
}

void WhisperOfMonsterEvent::DrawOwnScoreMarker() {
  int32_t x = 0, y = 0, d = 1;
  if (!OwnScreenPos(x, y, d) || scoreSprite == nullptr) return;
  Frame(scoreSprite.get(), 2, x - 45, y + 35);
  CTextRenderer* r = GetGuiServices().textRenderer;
  if (r == nullptr) return;
  Text(*r, x + 10, y + 40, Number(OwnScore()), 0x1011,
       IsLocalPlayerInEvent() ? 0xFFFF0000u : kWhite);
  r->Flush();
}

void WhisperOfMonsterEvent::DrawBand(bool large, int32_t y) {
  // Neither this nor DrawTitle tests the sprite; DrawBanner does so before calling them.
  jSprite* s = directionSprite.get();
  const int32_t w = GetScreenWidth();
  // A band is three consecutive frames, left end, stretched middle and right end: 9 to 11 for the
  // small one, 12 to 14 for the large.
  const int32_t first = large ? 12 : 9;
  const int32_t h = large ? 126 : 66;
  Frame(s, first, 0, y, kBandColour);
  s->DrawFrameStretched(first + 1, 28, y, w - 14, h, 1, kBandColour);
  Frame(s, first + 2, w - 7, y, kBandColour);
}

// A title frame right-aligned to the screen's edge.
void WhisperOfMonsterEvent::DrawTitle(int32_t frame, int32_t y) {
  jSprite* s = directionSprite.get();
  Frame(s, frame, GetScreenWidth() - 3 - GuiFrameWidth(s, frame), y);
}

// The telling stages of each kind; the stages between them show the band of the stage before.
void WhisperOfMonsterEvent::DrawBanner() {
  if (bannerActive == 0 || directionSprite == nullptr || messageSprite == nullptr) return;
  const int32_t w = GetScreenWidth();
  // On for 5 of every 20 update frames, which makes the title of stages 7 and 8 flash.
  const bool blinkOn = UpdateFrameCounter % 20 < 5;
  const int32_t titleHalf = GuiFrameWidth(directionSprite.get(), 2) / 2;
  switch (banner.stageA) {
    case 2:
      DrawBand(false, 197);
      DrawTitle(2, 200);
      break;
    case 3:
    case 4:
    case 5:
    case 6:
      DrawBand(true, 167);
      DrawTitle(3, 170);
      DrawTitle(banner.stageB == 1 ? 7 : 6, 180);
      // In these stages the number waits for stageB to reach 4; in stages 7 and 8 it is drawn from
      // the start.
      if (banner.stageB >= 4) Frame(messageSprite.get(), bannerNumber, titleHalf + 64, 220);
      break;
    case 7:
    case 8:
      DrawBand(true, 167);
      DrawBand(false, 292);
      if (blinkOn) DrawTitle(banner.kind == 0 ? 1 : 0, 170);
      Frame(messageSprite.get(), bannerNumber, titleHalf + 66, 220);
      break;
    case 9:
    case 10:
      directionSprite->DrawFrameRegionCentered(8, w / 2, 205, banner.x, 6, 1, kWhite);
      DrawBand(true, 232);
      break;
    case 11:
    case 12:
    case 13:
      directionSprite->DrawFrameRegionCentered(8, w / 2, 205, banner.x, 6, 1, kWhite);
      break;
    default:
      break;
  }
}

void WhisperOfMonsterEvent::DrawBattle() {
  const int32_t w = GetScreenWidth();
  if (scoreSprite != nullptr) {
    if (subState == 2 && logoShown != 0) {
      const CountdownNumber n = CountdownAt(logoTimer, GetScreenHeight());
      DrawNumber(w / 2, n.y, n.value, n.alpha, 1.0f);
    }
    Frame(scoreSprite.get(), 0, w / 2, 70, 0x96FFFFFFu);
    // A 48-frame cycle plays the frames 1 to 10: c from 0 to 2 gives frame 1, then every five
    // counts give the next, so c = 23 gives 20 / 5 + 2 = 6. The centre piece sits 2 pixels higher
    // on the odd frames.
    const int32_t c = UpdateFrameCounter % 48;
    const int32_t f = c < 3 ? 1 : (c - 3) / 5 + 2;
    const int32_t dy = c < 3 || ((c - 3) / 5) % 2 == 1 ? -2 : 0;
    // A tie counts as a lead for Raroda, as it does for the sound in OnSideScores. The leading
    // side animates and the other holds frame 0.
    const bool raroda = RarodaScore() >= SkeletonScore();
    Frame(rarodaWinSprite.get(), raroda ? f : 0, w / 2 - 53, 70);
    Frame(skeletonWinSprite.get(), raroda ? 0 : f, w / 2 + 53, 70);
    Frame(scoreSprite.get(), 1, w / 2, 70 + dy);
  }
  DrawPunishMark();
  DrawScoreBoard();
  DrawBanner();
  // The stage's big-hit overlay takes the place of the bonus popup while it runs.
  if (g_pMyStage == nullptr || g_pMyStage->OverlaysData().BigHitActive == 0) DrawBonusScore();
  const int32_t hudHeight = GuiFrameHeight(FindDialog(kCharacterInfoDialogId) != nullptr
                                               ? FindDialog(kCharacterInfoDialogId)->sprite
                                               : nullptr,
                                           0);
  jSprite* cool = GuiSprite(u"cooltime.spr");
  if (IsLocalPlayerGuardian()) {
    jSprite* s = monsterSkillSprite.get();
    // With no cooling under way the icon blinks, frame 1 for 5 of every 10 update frames;
    // otherwise it holds frame 0. The cooldown picture takes actionTicks directly as its frame
    // number and needs actionStart to be set.
    const int32_t frame = actionCooling == 0 && UpdateFrameCounter % 10 > 4 ? 1 : 0;
    Frame(s, frame, GuiFrameWidth(s, 0) / 2, hudHeight + 30);
    if (actionStart != 0) Frame(cool, actionTicks, 4, hudHeight + 18, 0xC8323232u);
  } else if (!IsLocalPlayerInEvent() && guardianSkill.object != nullptr &&
             guardianSkillShown != 0) {
    guardianSkill.object->SetPos(GuiFrameWidth(guardianSkill.sprite.get(), 0) / 2, hudHeight + 30);
    guardianSkill.object->Draw(ScreenRect, -1);
    if (guardianStart != 0) Frame(cool, guardianTicks, 4, hudHeight + 18, 0xC8323232u);
  }
}

void WhisperOfMonsterEvent::DrawStartIconTooltip() {
  // The join window opens on channel 5; elsewhere the hint says where to go.
  constexpr int32_t kTooltipFontSlot = 6;
  const int32_t text = GetMyCharSelect().GetChannelIndex() == 5 ? 1064050 : 1064051;
  ItemTooltipCall box;
  box.SelectFont(kTooltipFontSlot);
  RaiseTooltipPen(box);
  AddTooltipBodyLine(box, StringText(text), 0xFFFFFFFF);
  FlushPointerBox(GetItemTooltip(), box, 0, 30);
}

void WhisperOfMonsterEvent::Draw() {
  if (phase == 0 || GetStageState().InterfaceHidden != 0) return;
  const StageState& s = GetStageState();
  const bool lobby = IsWhisperOfMonsterMap(s.CurrentTheme, s.CurrentStage);
  const bool battle = IsWhisperOfMonsterBattleMap(s.CurrentTheme, s.CurrentStage);
  // The alpha is packed into the colour argument; 255 gives 0xFFFFFFFF, which as a signed value is
  // the same -1 that the other objects are drawn with.
  const auto direction = [&](Display& d) {
    if (d.object == nullptr) return;
    d.object->Draw(ScreenRect, static_cast<int32_t>(AlphaOverWhite(directionAlpha)));
  };
  switch (phase) {
    case 1:
      // In this phase the lobby gets the wait countdown and, in subState 1, the banner. Maps that
      // are neither lobby nor battle map get the start icon and its hover hint, unless one of the
      // map tests excludes them.
      if (subState == 0 && !IsStartIconHiddenMap() && startDirectionShown != 0)
        direction(startDirection);
      if (subState == 1 && lobby) DrawBanner();
      if (lobby) DrawWaitCountdown();
      if (!lobby && !battle && !IsStartIconHiddenMap() && !IsGtEventMap() && !IsGtEventMapCopy() &&
          !IsInfinityDungeonMap()) {
        if (startIcon.object != nullptr) startIcon.object->Draw(ScreenRect, -1);
        if (startIconHovered != 0) DrawStartIconTooltip();
      }
      return;
    case 2:
      if (!battle) return;
      // The start picture comes first and the banner replaces it once startDirectionShown is
      // cleared, so the two are not drawn together.
      if (subState == 1) {
        if (startDirectionShown != 0)
          direction(startDirection);
        else
          DrawBanner();
      } else if ((subState == 2 || subState == 3) && logoShown != 0) {
        const CountdownNumber n = CountdownAt(logoTimer, GetScreenHeight());
        DrawNumber(GetScreenWidth() / 2, n.y, n.value, n.alpha, 1.0f);
      }
      return;
    case 3:
      if (battle) DrawBattle();
      return;
    case 4:
      if (!battle) return;
      // A subState of 3 or more draws nothing here, though OnEventState still acts on 4 and 5.
      if (subState == 0 || subState == 1)
        DrawBanner();
      else if (subState == 2 && endDirectionShown != 0)
        direction(endDirection);
      return;
    default:
      return;
  }
}

}  // namespace vaelmoor
