#include "ui/static/keeper_window_cases.h"

#include <algorithm>

#include "core/app_globals.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "platform/format.h"
#include "resources/sprite.h"
#include "resources/text_renderer.h"
#include "ui/keeper_game_port.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kKeeperWhite = 0xFFFFFFFFu;
constexpr int32_t kKeeperGaugeFull = 118;

struct KeeperBoardSide {
  int32_t player;  // 0 or 1: the record and the board
  bool twoPlayer;
};

bool KeeperBoardShown(const QWKeeperPicture& game, bool twoPlayer) {
  return twoPlayer ? game.state == 12 || game.state == 13 : game.state == 5 || game.state == 6;
}

void DrawKeeperBoard(const CGUIStatic& control, QWKeeperPicture& game, KeeperBoardSide side) {
  if (!KeeperBoardShown(game, side.twoPlayer)) return;
  const QWKeeperPlayerRecord record = game.players[side.player];
  const auto& board = game.boards[side.player];
  const auto& marks = game.marks[side.player];
  const int32_t cell = side.twoPlayer ? 31 : 41;
  const ScreenPoint p = ControlPoint(control);
  const bool numbers = AccountLevel == 1 || AccountLevel == 2;
  for (int32_t r = 0; r < QWKeeperPicture::kSide; ++r) {
    for (int32_t c = 0; c < QWKeeperPicture::kSide; ++c) {
      const int32_t at = r * QWKeeperPicture::kSide + c;
      const int32_t v = board[at];
      if (v == -1) continue;
      if (marks[at] != 0 && record.BoardState == 9) continue;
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
  if (!record.HasCursor() || record.BoardState != -1 || game.cursor == nullptr) return;
  uint32_t colour = kKeeperWhite;
  if (!side.twoPlayer && record._bTrick0Pending != 0)
    colour = 0xFF9696FAu;
  else if (!side.twoPlayer && record._bTrick2Pending != 0)
    colour = 0xFF96FA96u;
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
  const double top = static_cast<double>((kKeeperGaugeFull - g) * h) / kKeeperGaugeFull;
  const auto y = static_cast<int32_t>(p.y + top + (twoPlayer ? 4.0 : 0.0));
  game.pieces->DrawFrameClipped(0, p.x + (twoPlayer ? 5 : 0), y, 0.0f, 0.0f, 100.0f,
                                static_cast<float>(static_cast<int32_t>(g * 0.8474576)),
                                kKeeperWhite);
  if (g > 0 && game.gaugeBase != nullptr) {
    if (twoPlayer) {
      for (int32_t k = 8; k >= 2; --k) game.gaugeBase->DrawFrame(0, p.x + 5, p.y + h + k - 2);
    } else {
      for (int32_t k = 7; k >= 2; --k) game.gaugeBase->DrawFrame(0, p.x + 1, p.y + h - k);
    }
  }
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
  int32_t place = 1000000000;
  bool shown = false;
  for (int32_t i = 0; i < 10; ++i, place /= 10) {
    const int32_t d = (v / place) % 10;
    if (d != 0) shown = true;
    if (!shown && i < 9) continue;
    const int32_t x = p.x - 44 + 8 * i;
    if (tint != nullptr) {
      const uint32_t b = *tint & 0xFFu;
      digits.DrawFrameEx(d, x, p.y, 1, 1.0f, 0.0f, 0xFFFA0000u | (b << 8) | b, 0.0f, 0.0f);
    } else {
      digits.DrawFrame(d, x, p.y);
    }
  }
}

// The second figure is kept plus 6; below 0 it shows as 1.
int32_t KeeperShownFigure2(const QWKeeperPlayerRecord& record) {
  const int32_t v = record.Value1 - 6;
  return v < 0 ? 1 : v;
}

void DrawKeeperCounters(const CGUIStatic& control, QWKeeperPicture& game) {
  if (game.digits == nullptr) return;
  const QWKeeperPlayerRecord& one = game.players[0];
  const QWKeeperPlayerRecord& two = game.players[1];
  jSprite& d = *game.digits;
  switch (control.id) {
    case 29255:
      return DrawKeeperCounter(control, d, one.Value0, &one.Alpha0);
    case 29256:
      return DrawKeeperCounter(control, d, KeeperShownFigure2(one), &one.Alpha1);
    case 29257:
      return DrawKeeperCounter(control, d, one.Value2, &one.Alpha2);
    case 29272:
      return DrawKeeperCounter(control, d, one.Value0, nullptr);
    case 29273:
      return DrawKeeperCounter(control, d, two.Value0, nullptr);
    case 29274:
      return DrawKeeperCounter(control, d, KeeperShownFigure2(one), nullptr);
    case 29275:
      return DrawKeeperCounter(control, d, KeeperShownFigure2(two), nullptr);
    case 29276:
      return DrawKeeperCounter(control, d, one.Value2, nullptr);
    case 29277:
      return DrawKeeperCounter(control, d, two.Value2, nullptr);
    default:
      return;
  }
}

// The own line of the ranking window; a second figure of 0 or below is set to 6 first. The
// common end flushes the texts.
void DrawKeeperRankingLine(const CGUIStatic& control, QWKeeperPicture& game) {
  const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own == nullptr || game.rankingVisible == 0 || game.rankingFrame != 0) return;
  QWKeeperPlayerRecord& record = game.players[game.PlayerSide != 0 ? 0 : 1];
  const ScreenPoint p = ControlPoint(control);
  constexpr uint32_t kColour = 0xFFECFF4Cu;
  DrawStaticText(p.x + 60, p.y + 3, own->name.view(), 0x1001, kColour);
  DrawStaticText(p.x + 146, p.y + 3, FormatW(u"%d", record.Value2), 0x1001, kColour);
  DrawStaticText(p.x + 193, p.y + 3, FormatW(u"%d", record.Value0), 0x1001, kColour);
  if (record.Value1 <= 0) record.Value1 = 6;
  DrawStaticText(p.x + 230, p.y + 3, FormatW(u"%d", record.Value1 - 6), 0x1001, kColour);
}

}  // namespace

int32_t KeeperCursorFrame() {
  return (UpdateFrameCounter % 12) / 4;
}

void KeeperWindowCases::Draw(CGUIStatic& control) {
  QWKeeperPicture* game = GetKeeperGamePort().Picture();
  if (game == nullptr) return;
  switch (control.id) {
    case 29254:
      return DrawKeeperBoard(control, *game, {0, false});
    case 29270:
      return DrawKeeperBoard(control, *game, {0, true});
    case 29271:
      return DrawKeeperBoard(control, *game, {1, true});
    case 29253:
      return DrawKeeperGauge(control, *game, 0, false);
    case 29268:
      return DrawKeeperGauge(control, *game, 0, true);
    case 29269:
      return DrawKeeperGauge(control, *game, 1, true);
    case 29295:
      return DrawKeeperRankingLine(control, *game);
    default:
      return DrawKeeperCounters(control, *game);
  }
}

void KeeperWindowCases::Register(StaticCaseTable& table) {
  for (uint32_t id :
       {29253u, 29254u, 29255u, 29256u, 29257u, 29268u, 29269u, 29270u, 29271u, 29295u})
    table.draws.Register(id, *this);
  table.RegisterDraws(29272, 29277, *this);
}

}  // namespace vaelmoor
