#include "ui/static/omok_window_cases.h"

#include "core/app_globals.h"
#include "field/omok_game_port.h"
#include "gui/gui_dialog.h"
#include "gui/gui_services.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "resources/sprite.h"
#include "stage/stage_state.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOmokWhite = 0xFFFFFFFFu;
constexpr int32_t kOmokCell = 21;
constexpr int32_t kOmokCells = 19;
constexpr int32_t kOmokBoardSpan = 398;
constexpr int32_t kOmokPlayerSlots = 250;

jObject_MyPlayer* OmokLocalCharacter() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

void DrawOmokStone(jSprite* sprite, int32_t frame, int32_t x, int32_t y, uint32_t colour) {
  if (sprite != nullptr) sprite->DrawFrameEx(frame, x, y, 1, 1.0f, 0.0f, colour, 0.0f, 0.0f);
}

void DrawOmokPreview(OmokGamePort& game, const OmokWindowState& window, ScreenPoint p) {
  const jObject_MyPlayer* player = OmokLocalCharacter();
  if (player == nullptr) return;
  const int32_t mx = GuiMouse.x - p.x;
  const int32_t my = GuiMouse.y - p.y;
  if (mx < 0 || my < 0 || mx >= kOmokBoardSpan || my >= kOmokBoardSpan) return;
  const int32_t x = kOmokCell * (mx / kOmokCell);
  const int32_t y = kOmokCell * (my / kOmokCell);
  const int32_t colour = game.GetActiveColour();
  const int32_t seat = OwnOmokSeat();
  if (colour == 2 && seat == 1)
    DrawOmokStone(window.stones2, 0, p.x + x, p.y + y, 0x7FFFFFFFu);
  else if (colour == 1 && seat == 0)
    DrawOmokStone(window.stones1, 0, p.x + x, p.y + y, 0x7FFFFFFFu);
}

void DrawOmokBoard(const CGUIStatic& control) {
  OmokGamePort& game = GetOmokGamePort();
  const OmokWindowState* window = game.WindowState();
  if (window == nullptr || !game.BoardExists() || window->stones1 == nullptr ||
      window->stones2 == nullptr)
    return;
  const ScreenPoint p = ControlPoint(control);
  DrawOmokPreview(game, *window, p);
  int32_t frame2 = 0;
  int32_t frame1 = 0;
  const int32_t winner = game.GetWinner();
  if (winner == 2) {
    frame2 = 1;
    frame1 = 3;
  } else if (winner == 1) {
    frame2 = 3;
    frame1 = 1;
  } else if (game.IsBoardFull()) {
    frame2 = frame1 = 2;
  }
  const int32_t phase = UpdateFrameCounter % 40;
  if (phase <= 20) frame2 = frame1 = 0;
  const bool hideLast = phase > 20 && window->moveTimer > 1000;
  for (int32_t r = 0; r < kOmokCells; ++r) {
    for (int32_t c = 0; c < kOmokCells; ++c) {
      const int32_t s = game.GetCell(c, r);
      if (s != 1 && s != 2) continue;
      if (hideLast && c == window->lastMoveColumn && r == window->lastMoveRow) continue;
      DrawOmokStone(s == 2 ? window->stones2 : window->stones1, s == 2 ? frame2 : frame1,
                    p.x + kOmokCell * c, p.y + kOmokCell * r, kOmokWhite);
    }
  }
}

void DrawOmokName(const CGUIStatic& control, int32_t dx, std::u16string_view name) {
  SelectStaticFont(0);
  const ScreenPoint p = ControlPoint(control);
  DrawStaticText(p.x + dx, p.y + 2, name, 0x1001, kOmokWhite);
}

void DrawOmokOpponentNames(const CGUIStatic& control) {
  if (g_pProject == nullptr) return;
  const int32_t id = GetStageState().OmokOpponentId;
  for (int32_t i = 0; i < kOmokPlayerSlots; ++i) {
    const jObject_Player* other = g_pProject->GetPlayer(i);
    if (other != nullptr && other->inUse != 0 && other->serverId == id)
      DrawOmokName(control, 53, other->name.view());
  }
}

void DrawOmokLocalAvatar(const CGUIStatic& control) {
  jObject_Player* avatar = GetStaticContentState().avatars.PreviewAvatar.get();
  if (avatar == nullptr) return;
  const ScreenPoint p = ControlPoint(control);
  avatar->SetPos(p.x + 45, p.y + 104);
  avatar->DrawAvatar(DialogCameraPoint(), kOmokWhite, 1.0f, 0);
}

void DrawOmokMoveTimer(const CGUIStatic& control) {
  OmokGamePort& game = GetOmokGamePort();
  const OmokWindowState* window = game.WindowState();
  if (window == nullptr || window->running == 0 || !game.BoardExists() ||
      window->timerFrameSprite == nullptr)
    return;
  const ScreenPoint p = ControlPoint(control);
  const int32_t active = game.GetActiveColour();
  const bool own = OmokLocalPlayerMoves(active);
  const uint32_t t = window->moveTimer;
  const uint32_t colour = own ? kOmokWhite : 0xFFFA0000u;
  if (window->digitSprite != nullptr && (own || t != 0)) {
    const auto hundredths = static_cast<int32_t>(static_cast<double>(t % 40) * 2.5);
    const int32_t digits[] = {static_cast<int32_t>(t / 400), static_cast<int32_t>((t / 40) % 10),
                              hundredths / 10, hundredths % 10};
    const int32_t xs[] = {0, 16, 39, 55};
    for (int i = 0; i < 4; ++i)
      window->digitSprite->DrawFrameEx(digits[i], p.x + xs[i], p.y, 1, 1.0f, 0.0f, colour, 0.0f,
                                       0.0f);
  }
  const CGUIDialog* dialog = control.dialog;
  const int32_t dx = dialog != nullptr ? dialog->x : 0;
  const int32_t dy = dialog != nullptr ? dialog->y : 0;
  if (UpdateFrameCounter % 40 <= 20 && window->orderSprite != nullptr)
    window->orderSprite->DrawFrame(0, dx + (own ? 421 : 531), dy + 57);
  jSprite* marks = active == 2 ? window->turnMarks2 : window->turnMarks1;
  if (marks != nullptr)
    marks->DrawFrameEx2(UpdateFrameCounter % 20 > 10 ? 1 : 0, dx + (own ? 514 : 626), dy + 77, 1,
                        1.0f, 0.0f, kOmokWhite, 0.0f, 0.0f);
}

void DrawOmokFigure(const CGUIStatic& control) {
  const OmokWindowState* window = GetOmokGamePort().WindowState();
  if (window == nullptr || window->figure <= 0 || window->figureDigitSprite == nullptr) return;
  const CGUIDialog* dialog = control.dialog;
  const int32_t dx = dialog != nullptr ? dialog->x : 0;
  const int32_t dy = dialog != nullptr ? dialog->y : 0;
  jSprite& digits = *window->figureDigitSprite;
  // A figure of 100 or more has a tens frame the sprite lacks, which draws nothing.
  digits.DrawFrameEx(window->figure / 10, dx + 348, dy + 14, 1, 1.0f, 0.0f, kOmokWhite, 0.0f, 0.0f);
  digits.DrawFrameEx(window->figure % 10, dx + 359, dy + 14, 1, 1.0f, 0.0f, kOmokWhite, 0.0f, 0.0f);
}

}  // namespace

int32_t OwnOmokSeat() {
  const jObject_MyPlayer* player = OmokLocalCharacter();
  return player != nullptr ? player->m_omokSeatB : -1;
}

bool OmokLocalPlayerMoves(int32_t activeColour) {
  const int32_t seat = OwnOmokSeat();
  return (activeColour == 2 && seat == 1) || (activeColour == 1 && seat == 0);
}

void OmokWindowCases::Draw(CGUIStatic& control) {
  switch (control.id) {
    case kOmokBoard:
      return DrawOmokBoard(control);
    case kOmokFirstAvatar:
      return DrawOmokLocalAvatar(control);
    case kOmokFirstName:
      if (const jObject_MyPlayer* player = OmokLocalCharacter())
        DrawOmokName(control, 39, player->name.view());
      return;
    case kOmokSecondName:
      return DrawOmokOpponentNames(control);
    case kOmokTurnTimer:
      return DrawOmokMoveTimer(control);
    case kOmokStatus:
      return DrawOmokFigure(control);
    default:
      return;
  }
}

void OmokWindowCases::Register(StaticCaseTable& table) {
  for (uint32_t id :
       {kOmokBoard, kOmokFirstAvatar, kOmokFirstName, kOmokSecondName, kOmokTurnTimer, kOmokStatus})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
