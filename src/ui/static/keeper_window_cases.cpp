/*
 * Draws the controls of the keeper game window, for one and for two players, from the picture held
 * by the game port. Draw fetches that picture, gives up without one and sends the control to its
 * routine by id; ids without a case go to the counters. Drawing is not free of side effects: the
 * two pop-ups count their timers down as they are drawn, and the ranking line can rewrite a
 * player's Value1. In two player mode PlayerSide decides which side shows the local player's data.
 */
#include "ui/static/keeper_window_cases.h"

#include <algorithm>

#include "core/app_globals.h"
#include "field/keeper_game_port.h"
#include "gamedata/item_data.h"
#include "gui/gui_dialog.h"
#include "gui/gui_static.h"
#include "gui/qwkeeper_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/state_state.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kKeeperWhite = 0xFFFFFFFFu;
// The TimeValue of a full gauge; larger values are cut to it.
constexpr int32_t kKeeperGaugeFull = 118;

struct KeeperBoardSide {
  int32_t player;  // 0 or 1: the record and the board
  bool twoPlayer;
};

// Each mode has two states that show the board. Clicks are taken in the first of them, 5 or 12, so
// the board stays visible in 6 and 13 without reacting.
bool KeeperBoardShown(const QWKeeperPicture& game, bool twoPlayer) {
  return twoPlayer ? game.state == 12 || game.state == 13 : game.state == 5 || game.state == 6;
}

void DrawKeeperBoard(const CGUIStatic& control, QWKeeperPicture& game, KeeperBoardSide side) {
  if (!KeeperBoardShown(game, side.twoPlayer)) return;
  // A copy, so nothing done here reaches the player's record.
  const QWKeeperPlayerRecord record = game.players[side.player];
  const auto& board = game.boards[side.player];
  const auto& marks = game.marks[side.player];
  // KeeperBoardClicks divides by the same sizes to find the clicked cell; change both together.
  const int32_t cell = side.twoPlayer ? 31 : 41;
  const ScreenPoint p = ControlPoint(control);
  const bool numbers = AccountLevel == 1 || AccountLevel == 2;
  for (int32_t r = 0; r < QWKeeperPicture::kSide; ++r) {
    for (int32_t c = 0; c < QWKeeperPicture::kSide; ++c) {
      const int32_t at = r * QWKeeperPicture::kSide + c;
      const int32_t v = board[at];
      // -1 is an empty cell, such as the two that a one player swap leaves while its units are
      // held in the record.
      if (v == -1) continue;
      // In BoardState 9 the marked cells are left out, though their units are still on the board.
      if (marks[at] != 0 && record.BoardState == 9) continue;
      // Units 1 to 14 use frames 0 to 13; 0 and values past 14 have no picture. With 41 px cells,
      // unit 5 at column 2, row 1 is frame 4 at (82, 41) from the control.
      if (v < 1 || v > 14) continue;
      if (game.units != nullptr) game.units->DrawFrame(v - 1, p.x + c * cell, p.y + r * cell);
      if (numbers) {
        const int32_t x = side.twoPlayer ? c * 31 - 10 : c * 41 - 4;
        const int32_t y = side.twoPlayer ? r * 31 - 6 : r * 41 - 2;
        DrawStaticText(p.x + x, p.y + y, FormatW(u"%d", v), 0x1, 0xFFFA0A0Au);
      }
    }
    // Each row's numbers lie above that row's units.
    if (CTextRenderer* text = StaticTextRenderer()) text->Flush();
  }
  // BoardState -1 is also what OnMouse asks for, so the cursor vanishes while the board is not
  // taking clicks.
  if (!record.HasCursor() || record.BoardState != -1 || game.cursor == nullptr) return;
  // The tint tells which trick the next click will use, in the one player game alone. Trick 0 wins
  // when both wait.
  uint32_t colour = kKeeperWhite;
  if (!side.twoPlayer && record._bTrick0Pending != 0)
    colour = 0xFF9696FAu;
  else if (!side.twoPlayer && record._bTrick2Pending != 0)
    colour = 0xFF96FA96u;
  // The offsets point near the middle of the cell: column 3 gives 31 * 3 + 15 = 108 for two
  // players and 41 * 3 + 18 = 141 for one.
  const int32_t x = side.twoPlayer ? 31 * record.X1 + 15 : 41 * record.X1 + 18;
  const int32_t y = side.twoPlayer ? 31 * record.Y1 + 16 : 41 * record.Y1 + 19;
  game.cursor->DrawFrameEx2(KeeperCursorFrame(), p.x + x, p.y + y, 1, 1.0f, 0.0f, colour, 0.0f,
                            0.0f);
}

void DrawKeeperGauge(const CGUIStatic& control, QWKeeperPicture& game, int32_t player,
                     bool twoPlayer) {
  if (game.pieces == nullptr) return;
  // A value past full would draw the fill above the frame.
  const auto g = static_cast<int32_t>(
      std::min<uint32_t>(game.players[player].TimeValue, static_cast<uint32_t>(kKeeperGaugeFull)));
  const int32_t h = FrameHeight(game.pieces, 0);
  const ScreenPoint p = ControlPoint(control);
  // The fill sinks as time runs out. With h 100 and g 59 the top is (118 - 59) * 100 / 118 = 50 px
  // below that of a full gauge.
  const double top = static_cast<double>((kKeeperGaugeFull - g) * h) / kKeeperGaugeFull;
  const auto y = static_cast<int32_t>(p.y + top + (twoPlayer ? 4.0 : 0.0));
  // The last clip value scales g from 0..118 to a percentage and cuts off the fraction, so 59
  // gives 49 and 118 gives 99.
  game.pieces->DrawFrameClipped(0, p.x + (twoPlayer ? 5 : 0), y, 0.0f, 0.0f, 100.0f,
                                static_cast<float>(static_cast<int32_t>(g * 0.8474576)),
                                kKeeperWhite);
  // The base is built from copies of one frame, each a pixel apart: seven for two players, six for
  // one. An empty gauge has none.
  if (g > 0 && game.gaugeBase != nullptr) {
    if (twoPlayer) {
      for (int32_t k = 8; k >= 2; --k) game.gaugeBase->DrawFrame(0, p.x + 5, p.y + h + k - 2);
    } else {
      for (int32_t k = 7; k >= 2; --k) game.gaugeBase->DrawFrame(0, p.x + 1, p.y + h - k);
    }
  }
  // The frame is drawn last so that it covers the edges of fill and base.
  if (twoPlayer)
    game.pieces->DrawFrame(1, p.x, p.y);
  else
    game.pieces->DrawFrame(1, p.x - 4, p.y - 5);
}

// Ten decimal digits from the first non-zero one, the units digit always; a negative value
// draws nothing. Without a tint the digits are drawn plain (2P).
void DrawKeeperCounter(const CGUIStatic& control, jSprite& digits, int32_t v,
                       const uint16_t* tint) {
  if (v < 0) return;
  const ScreenPoint p = ControlPoint(control);
  // The highest power of ten that fits in int32_t, so ten places cover each value that is not
  // negative.
  int32_t place = 1000000000;
  bool shown = false;
  for (int32_t i = 0; i < 10; ++i, place /= 10) {
    const int32_t d = (v / place) % 10;
    if (d != 0) shown = true;
    // The places are fixed and zeros are skipped up to the first other digit, so the number is
    // right-aligned. 305 draws 3, 0 and 5 at x + 12, + 20 and + 28; 0 draws a single 0 at + 28.
    if (!shown && i < 9) continue;
    const int32_t x = p.x - 44 + 8 * i;
    if (tint != nullptr) {
      // The low byte becomes green and blue while red stays 0xFA: 0x80 gives 0xFFFA8080, 0 pure
      // red, and 0xFF nearly white.
      const uint32_t b = *tint & 0xFFu;
      digits.DrawFrameEx(d, x, p.y, 1, 1.0f, 0.0f, 0xFFFA0000u | (b << 8) | b, 0.0f, 0.0f);
    } else {
      digits.DrawFrame(d, x, p.y);
    }
  }
}

// The second figure is kept plus 6; below 0 it shows as 1.
int32_t KeeperShownFigure2(const QWKeeperPlayerRecord& record) {
  // A stored 9 shows as 3 and 6 as 0, but 4 would be -2 and shows as 1.
  const int32_t v = record.Value1 - 6;
  return v < 0 ? 1 : v;
}

void DrawKeeperCounters(const CGUIStatic& control, QWKeeperPicture& game) {
  if (game.digits == nullptr) return;
  const QWKeeperPlayerRecord& one = game.players[0];
  const QWKeeperPlayerRecord& two = game.players[1];
  jSprite& d = *game.digits;
  // The one player controls pass their own tint; the two player ones pass null and get plain
  // digits. An id not listed draws nothing, which makes this a harmless end for Draw's default
  // case.
  switch (control.id) {
    case kKeeperOnePlayerValue0:
      return DrawKeeperCounter(control, d, one.Value0, &one.Alpha0);
    case kKeeperOnePlayerValue1:
      return DrawKeeperCounter(control, d, KeeperShownFigure2(one), &one.Alpha1);
    case kKeeperOnePlayerValue2:
      return DrawKeeperCounter(control, d, one.Value2, &one.Alpha2);
    case kKeeperValue0A:
      return DrawKeeperCounter(control, d, one.Value0, nullptr);
    case kKeeperValue0B:
      return DrawKeeperCounter(control, d, two.Value0, nullptr);
    case kKeeperValue1A:
      return DrawKeeperCounter(control, d, KeeperShownFigure2(one), nullptr);
    case kKeeperValue1B:
      return DrawKeeperCounter(control, d, KeeperShownFigure2(two), nullptr);
    case kKeeperValue2A:
      return DrawKeeperCounter(control, d, one.Value2, nullptr);
    case kKeeperValue2B:
      return DrawKeeperCounter(control, d, two.Value2, nullptr);
    default:
      return;
  }
}

// The cursor sprite's animation frame centred on P + (x, y).
void DrawKeeperHighlight(const QWKeeperPicture& game, ScreenPoint p, int32_t x, int32_t y,
                         uint32_t colour) {
  if (game.cursor != nullptr)
    game.cursor->DrawFrameEx2(KeeperCursorFrame(), p.x + x, p.y + y, 1, 1.0f, 0.0f, colour, 0.0f,
                              0.0f);
}

// The item panel: the item pictures, and on the own panel while play runs the cooldown dials and
// the highlight of the active item mode.
void DrawKeeperItemPanel(const CGUIStatic& control, const QWKeeperPicture& game) {
  if (game.items == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  const bool twoPlayer = control.id != kKeeperOnePlayerTricks;
  static constexpr ScreenPoint kOnePlayer[] = {{0, 0}, {38, 0}, {76, 0}};
  static constexpr ScreenPoint kTwoPlayer[] = {{0, 0},  {0, 38},  {0, 76},
                                               {38, 0}, {37, 40}, {38, 76}};
  // The dials use the same cells as the click test in UseKeeperItems; the fifth picture alone is
  // set apart from its dial, at (37, 40) instead of (38, 38).
  static constexpr ScreenPoint kTwoPlayerDials[] = {{0, 0},  {0, 38},  {0, 76},
                                                    {38, 0}, {38, 38}, {38, 76}};
  const int32_t cells = twoPlayer ? 6 : 3;
  for (int32_t i = 0; i < cells; ++i) {
    const ScreenPoint at = twoPlayer ? kTwoPlayer[i] : kOnePlayer[i];
    game.items->DrawFrame(i, p.x + at.x, p.y + at.y);
  }
  const int32_t own = game.PlayerSide != 0 ? kKeeperTricksA : kKeeperTricksB;
  // The other player's panel ends here with its pictures, because dials and highlight describe the
  // local player.
  if (twoPlayer && static_cast<int32_t>(control.id) != own) return;
  // One player games use record 0 whatever PlayerSide says.
  const QWKeeperPlayerRecord& record = game.players[twoPlayer && game.PlayerSide == 0 ? 1 : 0];
  if (game.state == (twoPlayer ? 12 : 5)) {
    for (int32_t i = 0; i < cells; ++i) {
      const ScreenPoint at = twoPlayer ? kTwoPlayerDials[i] : kOnePlayer[i];
      // The cooldowns are indexed by item cell alone, in the order in which UseItemCell gets its
      // item numbers.
      const QWKeeperCooldown& dial = game.cooldowns[static_cast<size_t>(i)];
      // The total is given in seconds and the rest in frames, so 40 frames count as a second: 30
      // seconds become 1200.
      DrawCooldown(static_cast<float>(p.x + at.x), static_cast<float>(p.y + at.y),
                   40.0f * static_cast<float>(dial.totalSeconds),
                   static_cast<float>(dial.remainingFrames));
    }
  }
  // One highlight at most, in this order. It is centred on its item: 17 is the middle of the first
  // cell, 93 is 76 + 17 for the third and 55 is 38 + 17 for the fourth.
  if (record._bTrick0Pending != 0)
    DrawKeeperHighlight(game, p, 17, 17, kKeeperWhite);
  else if (record._bTrick2Pending != 0)
    DrawKeeperHighlight(game, p, twoPlayer ? 17 : 93, twoPlayer ? 93 : 17, kKeeperWhite);
  else if (twoPlayer && record._bGuardHit != 0)
    DrawKeeperHighlight(game, p, 55, 17, 0xFFC8FFC8u);
}

// The gain pop-up: up to four digits at double scale, rising and fading with its timer.
void DrawKeeperGainPopUp(ScreenPoint p, const QWKeeperPicture& game, QWKeeperPlayerRecord& record) {
  const int32_t t = record.GainTimer;
  if (t <= 0) return;
  const int32_t v = record.Gain;
  const int32_t digits[4] = {v / 1000, (v / 100) % 10, (v / 10) % 10, v % 10};
  // Starts at the units, so a gain of 0 still shows one digit.
  int32_t first = 3;
  for (int32_t i = 0; i < 3; ++i)
    if (digits[i] != 0) {
      first = i;
      break;
    }
  // Four digits shift 16 px right, three 8, two none, one 8 left.
  const int32_t shift = 8 * (2 - first);
  // The alpha is three times the timer, so it fades evenly from 255 at t 85 down to 3 at t 1;
  // above 85 it wraps round.
  const uint32_t colour = static_cast<uint32_t>((3 * t) % 256) << 24 | 0xFF3232u;
  // A gain of 250 has first 1 and shift 8, which puts its digits at x - 28, - 10 and + 8. As t
  // falls, t / 2 shrinks and the digits move up.
  if (game.digits != nullptr)
    for (int32_t i = first; i < 4; ++i)
      game.digits->DrawFrameEx(digits[i], p.x + shift - 54 + 18 * i, p.y + t / 2 - 100, 1, 2.0f,
                               0.0f, colour, 0.0f, 0.0f);
  // Counted down even without a digit sprite, so the pop-up still ends.
  record.GainTimer = t - 1;
}

// The combo pop-up: the first figure's two digits over the combo mark, rising and fading.
void DrawKeeperComboPopUp(ScreenPoint p, const QWKeeperPicture& game,
                          QWKeeperPlayerRecord& record) {
  const int32_t t = record.RiseTimer;
  if (t <= 0) return;
  const uint32_t colour = static_cast<uint32_t>((3 * t) % 256) << 24 | 0xFFFFFFu;
  if (jSprite* combo = game.comboDigits) {
    const int32_t tens = record.Value0 / 10;
    const int32_t ones = record.Value0 % 10;
    const int32_t y = p.y + t / 2 - 48;
    // A single digit stands at - 10, about midway between the places of a pair.
    if (tens > 0) {
      combo->DrawFrameEx(tens, p.x - 18, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
      combo->DrawFrameEx(ones, p.x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    } else {
      combo->DrawFrameEx(ones, p.x - 10, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
    }
    // Frame 10 of the same sprite is the combo mark, 26 px below the digits.
    combo->DrawFrameEx(10, p.x - 28, p.y + t / 2 - 22, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
  }
  record.RiseTimer = t - 1;
}

// The 1P player panel: the own name and look, then the two pop-ups, whose timers count down
// once per drawn frame.
void DrawKeeperPlayerPanel(const CGUIStatic& control, QWKeeperPicture& game) {
  const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  // Without an own player the pop-ups are skipped too, and their timers stand still.
  if (own == nullptr) return;
  SelectStaticFont(0);
  const int32_t dx = control.dialog != nullptr ? control.dialog->x : 0;
  const int32_t dy = control.dialog != nullptr ? control.dialog->y : 0;
  DrawStaticText(dx + 582, dy + 178, own->name.view(), 0x1001, kKeeperWhite);
  // Puts out the name before the avatar is drawn, not after it.
  if (CTextRenderer* text = StaticTextRenderer()) text->Flush();
  const ScreenPoint p = ControlPoint(control);
  // The avatar may be missing; the pop-ups below are drawn all the same.
  if (jObject_Player* avatar = GetStaticContentState().avatars.PreviewAvatar.get()) {
    avatar->SetPos(p.x, p.y + 6);
    avatar->DrawAvatar(DialogCameraPoint(), kKeeperWhite, 1.0f, 0);
  }
  DrawKeeperGainPopUp(p, game, game.players[0]);
  DrawKeeperComboPopUp(p, game, game.players[0]);
}

// The 2P avatars: the own look on the own side, the other player's on the other.
void DrawKeeperTwoPlayerAvatar(const CGUIStatic& control, const QWKeeperPicture& game) {
  const bool first = control.id == kKeeperTrickPictureA;
  PreviewAvatars& avatars = GetStaticContentState().avatars;
  // With PlayerSide 0 the local player is on side B, so picture A shows the viewed player's avatar
  // and picture B the own one.
  const bool own = first == (game.PlayerSide != 0);
  jObject_Player* avatar = own ? avatars.PreviewAvatar.get() : avatars.ViewedPlayerAvatar.get();
  if (avatar == nullptr) return;
  SelectStaticFont(0);
  const int32_t dx = control.dialog != nullptr ? control.dialog->x : 0;
  const int32_t dy = control.dialog != nullptr ? control.dialog->y : 0;
  DrawStaticText(dx + (first ? 160 : 498), dy + 170, avatar->name.view(), 0x1001, kKeeperWhite);
  if (CTextRenderer* text = StaticTextRenderer()) text->Flush();
  const ScreenPoint p = ControlPoint(control);
  avatar->SetPos(p.x, p.y + 6);
  // Set on each draw, because the own avatar can stand on either side: A gets 1 and B gets -1.
  avatar->SetDirection(first ? 1 : -1);
  avatar->DrawAvatar(DialogCameraPoint(), kKeeperWhite, 1.0f, 0);
}

// The item of equipment position 5 with its full-charge glow and the item cursor's particles:
// the own item on the own side, the other player's (the own state's second charge record) on the
// other. Each glow is the own state's breathing pulse of that record.
void DrawKeeperEquipmentItem(const CGUIStatic& control, const QWKeeperPicture& game) {
  // The one player control counts as own whatever PlayerSide is; the others compare their side
  // with it.
  const bool own = control.id == kKeeperOnePlayerSoulItem ||
                   (control.id == kKeeperSoulCounterA) == (game.PlayerSide != 0);
  MyInfoState* state = OwnState();
  if (state == nullptr) return;
  const ItemData& item = own ? state->Pockets().equipment[5] : g_StateState.secondChargeRecord;
  // Entry 1 holds the pulse of the own item and entry 2 that of the second charge record, so the
  // index must follow the choice of item above.
  const int32_t glow = state->Display().chargePulses[own ? 1 : 2][0];
  if (control.id == kKeeperOnePlayerSoulItem && item.itemId <= 0) return;
  jSprite* icon = GetItemIconSprite(item.itemId);
  if (icon == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  icon->DrawFrame(0, p.x, p.y);
  // The low byte of the pulse is the alpha of the glow: 0x80 fills with 0x80FA32FA. Below full
  // charge there is no glow, but the particles are drawn regardless.
  if (ChargePercent(item) >= 100)
    FillRect(p.x, p.y, 34, 34, static_cast<uint32_t>(glow & 0xFF) << 24 | 0xFA32FAu);
  state->DrawParticleLayer12(p.x, p.y, 1, own ? 1 : 0);
}

// The own line of the ranking window; a second figure of 0 or below is set to 6 first. The
// common end flushes the texts.
void DrawKeeperRankingLine(const CGUIStatic& control, QWKeeperPicture& game) {
  const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  // The line appears once rankingFrame has reached 0 and the window is visible.
  if (own == nullptr || game.rankingVisible == 0 || game.rankingFrame != 0) return;
  QWKeeperPlayerRecord& record = game.players[game.PlayerSide != 0 ? 0 : 1];
  const ScreenPoint p = ControlPoint(control);
  constexpr uint32_t kColour = 0xFFECFF4Cu;
  DrawStaticText(p.x + 60, p.y + 3, own->name.view(), 0x1001, kColour);
  DrawStaticText(p.x + 146, p.y + 3, FormatW(u"%d", record.Value2), 0x1001, kColour);
  DrawStaticText(p.x + 193, p.y + 3, FormatW(u"%d", record.Value0), 0x1001, kColour);
  // This changes the player's record, not just the text: a Value1 of 0 becomes 6 and prints 0, and
  // KeeperShownFigure2, which gave 1 before, gives 0 from then on.
  if (record.Value1 <= 0) record.Value1 = 6;
  DrawStaticText(p.x + 230, p.y + 3, FormatW(u"%d", record.Value1 - 6), 0x1001, kColour);
}

}  // namespace

void DrawCooldown(float x, float y, float total, float remaining) {
  jSprite* dial = GetStaticContentState().sprites.cooltime;
  // A cell without a total has no dial (and no step to divide by).
  if (dial == nullptr || !(total > 0.0f)) return;
  // The dial has 60 steps. With total 1200 a step is 20, so 900 remaining gives 60 - 45 = frame 15
  // and a full 1200 gives frame 0.
  const int32_t frame = 60 - static_cast<int32_t>(remaining / (total / 60.0f));
  // With less than one step left the result is 60, so a finished cooldown shows no dial; a rest
  // well above the total turns negative and is dropped too.
  if (frame < 0 || frame > 59) return;
  dial->DrawFrameEx(frame, static_cast<int32_t>(x), static_cast<int32_t>(y), 1, 1.0f, 0.0f,
                    0x7FFFFFFFu, 0.0f, 0.0f);
}

int32_t KeeperCursorFrame() {
  // Three frames of four counts each: counter 22 leaves 10 and gives frame 2.
  return (UpdateFrameCounter % 12) / 4;
}

void KeeperWindowCases::Draw(CGUIStatic& control) {
  QWKeeperPicture* game = GetKeeperGamePort().Picture();
  if (game == nullptr) return;
  switch (control.id) {
    case kKeeperOnePlayerBoard:
      return DrawKeeperBoard(control, *game, {0, false});
    case kKeeperBoardA:
      return DrawKeeperBoard(control, *game, {0, true});
    case kKeeperBoardB:
      return DrawKeeperBoard(control, *game, {1, true});
    case kKeeperOnePlayerGauge:
      return DrawKeeperGauge(control, *game, 0, false);
    case kKeeperGaugeA:
      return DrawKeeperGauge(control, *game, 0, true);
    case kKeeperGaugeB:
      return DrawKeeperGauge(control, *game, 1, true);
    case kKeeperRankingOwnEntry:
      return DrawKeeperRankingLine(control, *game);
    case kKeeperOnePlayerTricks:
    case kKeeperTricksA:
    case kKeeperTricksB:
      return DrawKeeperItemPanel(control, *game);
    case kKeeperOnePlayerPanel:
      return DrawKeeperPlayerPanel(control, *game);
    case kKeeperTrickPictureA:
    case kKeeperTrickPictureB:
      return DrawKeeperTwoPlayerAvatar(control, *game);
    case kKeeperOnePlayerSoulItem:
    case kKeeperSoulCounterA:
    case kKeeperSoulCounterB:
      return DrawKeeperEquipmentItem(control, *game);
    default:
      // Takes the counter controls and whatever else is registered below without a case of its
      // own.
      return DrawKeeperCounters(control, *game);
  }
}

void KeeperWindowCases::Register(StaticCaseTable& table) {
  table.RegisterDraws(kKeeperOnePlayerTricks, kKeeperOnePlayerSoulItem, *this);
  table.RegisterDraws(kKeeperTricksA, kKeeperSoulCounterB, *this);
  table.draws.Register(kKeeperRankingOwnEntry, *this);
}

}  // namespace vaelmoor
