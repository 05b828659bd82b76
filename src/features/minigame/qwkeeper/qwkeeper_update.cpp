/*
 * Advances the game by one frame, driven by GameState. In the 1P path state 1 opens the window and
 * rests in 2, 3 counts down, 4 waits for the start acknowledgement, 5 plays and 6 winds down to 2.
 * In the 2P path 8 opens the window, 9 waits in the room, 10 counts down, 11 waits, 12 plays, and
 * 13 or 14 shows the result and returns to 9. State 7 runs out its timer and calls StartGame.
 * StateTimer is shared by the timed states; within play, each record's BoardState runs a smaller
 * state machine.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "device/sound_player.h"
#include "features/minigame/minigame_fireworks.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "features/minigame/qwkeeper/qwkeeper_traces.h"
#include "features/minigame/qwkeeper/qwkeeper_windows.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "gui/gui_check_box.h"
#include "gui/gui_codes.h"
#include "gui/gui_list_box.h"
#include "gui/gui_manager.h"
#include "gui/gui_slider.h"
#include "gui/system_dialog_ids.h"
#include "gui/system_message.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/item_object.h"
#include "objects/my_player_object.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_spawning.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pockets.h"
#include "tables/string_tbl.h"
#include "ui/static/static_drawing.h"
#include "world/map_view.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kKeeperGameText = 0xFF7FFA7Fu;
constexpr uint32_t kKeeperOnePlayerFault = 0xFFFF3232u;
constexpr uint32_t kKeeperTwoPlayerFault = 0xFFFA3232u;
constexpr uint32_t kKeeperResultText = 0xFF7F7FFAu;
// The suction's souls borrow the sprites of the spirit's floating item.
constexpr int32_t kKeeperSoulSprites = 9900004;
// These two are the item kinds handed to CreateDroppedItem; the sprites of both come from
// kKeeperSoulSprites.
constexpr int32_t kKeeperCornerSoul = 9900004;
constexpr int32_t kKeeperFlyingSoul = 9900007;

// The camera's top-left world position, truncated; (0, 0) without a map view.
std::pair<int32_t, int32_t> KeeperCamera() {
  if (g_pProject == nullptr || g_pProject->GetMapView() == nullptr) return {0, 0};
  return {static_cast<int32_t>(g_pProject->GetMapView()->cameraX),
          static_cast<int32_t>(g_pProject->GetMapView()->cameraY)};
}

struct SoulFlight {
  float scale;
  float bob;  // the floating item's sideways offset
  float accel;
};

// One soul flying from (x, y) to (tx, ty), where it vanishes; nothing without the stage's world
// or a free item.
void LaunchSoul(int32_t kind, int32_t x, int32_t y, float tx, float ty, SoulFlight flight) {
  if (g_pMyStage == nullptr) return;
  jObject_Item* soul =
      CreateDroppedItem(*g_pMyStage, GetItemIconSprite(kKeeperSoulSprites),
                        GetEffectSpriteOfItem(kKeeperSoulSprites), kind, 0, x, y, 1);
  if (soul == nullptr) return;
  soul->SetMoveTarget(tx, ty, 0.0f);
  soul->active = 0;
  soul->workFlagC = 0;
  soul->workFlagD = 0;
  soul->SetSpeed(0.0f);
  soul->SetAction(2);
  soul->SetScale(flight.scale);
  soul->moveSpeed = 4.0f;
  soul->bobOffset = flight.bob;
  soul->accel = flight.accel;
  soul->lifetime = 400;
}
// Side of a 1P cell in pixels: the board control is 328 pixels wide, and 328 / 8 = 41. Swap
// offsets and fall distances are measured against it.
constexpr int32_t kKeeperCell1P = 41;

// Phase 2 goes out as the 1P countdown begins, phase 4 when play begins in either game.
void KeeperSendPhase(uint32_t phase) {
  const FieldMsg548 m = BuildFieldMsg548(phase);
  GetFieldServer().SendPacket(m.data(), FieldMsg548::kSize);
}

void KeeperSendRankingRequest(uint8_t kind) {
  const FieldMsg557 m = BuildFieldMsg557(kind);
  GetFieldServer().SendPacket(m.data(), FieldMsg557::kSize);
}

// Game notice 0 to the server: the side-A room is open.
void KeeperSendRoomOpen() {
  const FieldMsg564 m = BuildFieldMsg564(0);
  GetFieldServer().SendPacket(m.data(), FieldMsg564::kSize);
}

// Visibility and focus change together, so a window hidden here is also told that it lost the
// focus.
void ShowKeeperWindow(CGUIDialog& w, bool show) {
  w.SetVisible(show ? 1 : 0);
  if (show)
    w.OnFocusIn();
  else
    w.OnFocusOut();
}

void CentreKeeperWindow(CGUIDialog& w) {
  w.x = GetScreenWidth() / 2 - w.width / 2;
  w.y = GetScreenHeight() / 2 - w.height / 2;
  w.UpdateRect();
  w.Refresh();
}

void SetKeeperControlShown(CGUIDialog& w, uint32_t id, uint8_t shown) {
  if (CGUIControl* c = w.GetControlById(id)) c->visible = shown;
}

void EmptyKeeperList(CGUIDialog& w, uint32_t id) {
  // The type passed to GetControl has to match the cast.
  if (auto* list = static_cast<CGUIListBox*>(w.GetControl(id, kGuiListBox))) list->RemoveAllItems();
}

// The options window's music switch and volume; without the window the music is off.
bool KeeperMusicOn(int32_t& volume) {
  const CGUIDialog* options = FindDialog(kOptionsDialogId);
  if (options == nullptr) return false;
  const CGUICheckBox* box = options->GetCheckBox(kOptionsMusicCheck);
  if (box == nullptr || box->checked == 0) return false;
  // `volume` is written on the path that returns true and left alone otherwise; 100 stands in when
  // the slider is missing.
  volume = 100;
  if (const auto* slider =
          static_cast<const CGUISlider*>(options->GetControl(kOptionsMusicSlider, kGuiSlider)))
    volume = slider->current;
  return true;
}

// One axis of the 1P swap towards its neighbour cell, 4 pixels a frame up to a whole cell.
void StepKeeperSwap1P(QWKeeperPlayerRecord& p) {
  // Both offsets at 0 mark the first frame of the move, so the sound plays once.
  if (p.OffsetX == 0 && p.OffsetY == 0) PlaySound2D(515, "sound/QWKeeper/B_Move.wav", 0, 0);
  // UnitA travels from cell 1 towards cell 2. With X1 = 3 and X2 = 4, dx is -1 and OffsetX climbs
  // 4, 8 and so on to 40, then is capped at 41 on the eleventh frame. Cells that are not
  // neighbours match none of the four cases, and the offsets stay as they are.
  const int32_t dx = p.X1 - p.X2;
  const int32_t dy = p.Y1 - p.Y2;
  if (dx == -1 && dy == 0) p.OffsetX = std::min(p.OffsetX + 4, kKeeperCell1P);
  if (dx == 1 && dy == 0) p.OffsetX = std::max(p.OffsetX - 4, -kKeeperCell1P);
  if (dx == 0 && dy == -1) p.OffsetY = std::min(p.OffsetY + 4, kKeeperCell1P);
  if (dx == 0 && dy == 1) p.OffsetY = std::max(p.OffsetY - 4, -kKeeperCell1P);
}

// Tests for exactly 41, which works because the swap steps cap their offsets there; an overshoot
// would go unnoticed.
bool KeeperSwapOver1P(const QWKeeperPlayerRecord& p) {
  return p.OffsetX == kKeeperCell1P || p.OffsetX == -kKeeperCell1P || p.OffsetY == kKeeperCell1P ||
         p.OffsetY == -kKeeperCell1P;
}

// A coordinate of -1 means that the cell is not set, and the moving states wait while one is
// missing.
bool KeeperMoveCellsSet(const QWKeeperPlayerRecord& p) {
  return p.X1 != -1 && p.Y1 != -1 && p.X2 != -1 && p.Y2 != -1;
}

bool KeeperCellOnBoard(int32_t x, int32_t y) {
  return x >= 0 && x < 8 && y >= 0 && y < 8;
}

// `y` counts rows within the lower half of the 16-row board: x = 3, y = 0 is cell (0 + 8) * 8 + 3
// = 67. Coordinates outside 0 to 7 are ignored.
void PutKeeperUnit(uint8_t* board, int32_t x, int32_t y, int32_t unit) {
  if (KeeperCellOnBoard(x, y)) board[(y + 8) * 8 + x] = static_cast<uint8_t>(unit);
}

// The change's axis, 6 pixels a frame towards -d cells; true once it is reached.
bool StepKeeperChangeAxis1P(int32_t& offset, int32_t d) {
  // For d = -2 the target is 82: the offset climbs by 6 to 84 in 14 frames and stays there, and
  // the >= in the result accepts the overshoot. d = 0 gives a reach of 0, so an axis with nothing
  // to cover is done at once.
  const int32_t target = -kKeeperCell1P * d;
  if (d < 0 && offset < target) offset += 6;
  if (d > 0 && offset > target) offset -= 6;
  const int32_t reach = kKeeperCell1P * (d < 0 ? -d : d);
  return offset >= reach || offset <= -reach;
}

}  // namespace

void QWKeeperGame::Update() {
  // State -1 is off: neither music, picture nor timers are touched.
  if (GameState == -1) return;
  int32_t volume = 100;
  // The frame that starts the window music returns early, so the picture and the timers stand
  // still until the next one.
  if (g_pMSound != nullptr && KeeperMusicOn(volume) && g_pMSound->GetMusicStatus() == 2 &&
      (OnePlayerWindow.visible != 0 || TwoPlayerWindow.visible != 0)) {
    g_pMSound->ChangeMusic(0, "sound/bgm/BGM_cashmall.mp3", volume, 0);
    return;
  }
  SyncPicture();
  // `t` keeps the value the frame began with. The timed cases lower StateTimer after their checks,
  // so a test such as t == 400 sees the starting value before it moves on.
  const int32_t t = StateTimer;
  switch (GameState) {
    case 1:
      OpenOnePlayerWindow();
      break;
    case 3:
      if (t == 400) {
        KeeperSendPhase(2);
        Players[0].TimeValue = 118;
        PlaySound2D(495, "sound/ETC/countbegin.wav", 0, 0);
      }
      UpdateCountdown(false);
      if (t <= 0) {
        SetList1(StringText(1030081), kKeeperGameText);
        GameState = 4;
      }
      --StateTimer;
      break;
    case 4:
    case 11:
      // StartAck goes back to -1 as it is used, so one acknowledgement cannot start two games.
      if (StartAck == 1) {
        KeeperSendPhase(4);
        StartAck = -1;
        GameState = GameState == 4 ? 5 : 12;
      }
      break;
    case 5:
      UpdateOnePlayerPlay();
      break;
    case 6:
      if (t == 120) {
        PlaySound2D(513, "sound/QWKeeper/B_Lose.wav", 0, 0);
        if (RankingRequestAllowed()) {
          MarkRankingRequested();
          KeeperSendRankingRequest(0xFF);
        }
      }
      if (t <= 0) {
        GameState = 2;
        Players[0]._bStarted = 0;
      }
      --StateTimer;
      break;
    case 7:
      if (t == 120) PlaySound2D(624, "sound/Skill_Effect/Skill_2J_7.wav", 0, 0);
      if (t <= 0) {
        GetStageState().QWKeeperFlag = 1;
        const int32_t opponent = OpponentIndex;
        // The break skips the decrement below, so StateTimer keeps what StartGame leaves in it.
        StartGame(false, 1, opponent);
        break;
      }
      --StateTimer;
      break;
    case 8:
      OpenTwoPlayerWindow();
      break;
    case 9:
      // One-shot for side B: OpenTwoPlayerWindow sets StateTimer to 1, and the decrement here
      // closes the condition once the notice and the Ready button have been shown.
      if (_isSideA == 0 && _bOpponentReady != 0 && StateTimer > 0) {
        SetList2(StringText(1030080), kKeeperGameText);
        SetKeeperControlShown(TwoPlayerWindow, kKeeperTwoPlayerReady, 1);
        --StateTimer;
      }
      break;
    case 10:
      if (t == 400) {
        Players[0].TimeValue = Players[1].TimeValue = 118;
        PlaySound2D(495, "sound/ETC/countbegin.wav", 0, 0);
      }
      UpdateCountdown(true);
      if (t <= 0) {
        SetList2(StringText(1030081), kKeeperGameText);
        GameState = 11;
      }
      --StateTimer;
      break;
    case 12:
      UpdateTwoPlayerPlay();
      break;
    case 13:
    case 14:
      UpdateResult();
      break;
    default:
      break;
  }
  PublishPicture();
}

void QWKeeperGame::OpenOnePlayerWindow() {
  // A window that is already open keeps its place and its list; the state still moves on to 2.
  if (OnePlayerWindow.visible == 0) {
    ShowKeeperWindow(TwoPlayerWindow, false);
    ShowKeeperWindow(OnePlayerWindow, true);
    CentreKeeperWindow(OnePlayerWindow);
    CentreKeeperWindow(RankingWindow);
    EmptyKeeperList(OnePlayerWindow, kKeeperList1);
    SetList1(StringText(1030091), kKeeperGameText);
    const jObject_MyPlayer* own = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
    if (own != nullptr && own->m_titleValue == 200)
      ShowSystemMessage(u"", 29296, 1, 0, 0, 0, 0, 8.0f, 53.0f, 0xFFFFFFFFu);
  }
  GameState = 2;
}

void QWKeeperGame::OpenTwoPlayerWindow() {
  if (TwoPlayerWindow.visible == 0) {
    CGUIDialog& w = TwoPlayerWindow;
    ShowKeeperWindow(OnePlayerWindow, false);
    ShowKeeperWindow(w, true);
    w.x = GetScreenWidth() / 2 - w.width / 2;
    w.y = GetScreenHeight() / 2 - w.height / 2;
    w.UpdateRect();
    if (CGUIControl* edit = w.GetControlById(kKeeperChatLine)) {
      w.RequestFocus(edit);
      edit->OnFocusIn();
    }
    w.Refresh();
    EmptyKeeperList(w, kKeeperList2);
  }
  // This part runs even when the window was already open. Side A gets the Start and GetOut buttons
  // and announces the room. Side B begins with the three buttons hidden and arms the one-shot of
  // state 9.
  if (_isSideA != 0) {
    SetKeeperControlShown(TwoPlayerWindow, kKeeperTwoPlayerStart, 1);
    SetKeeperControlShown(TwoPlayerWindow, kKeeperGetOut, 1);
    SetKeeperControlShown(TwoPlayerWindow, kKeeperTwoPlayerReady, 0);
    SetList2(StringText(1030079), kKeeperGameText);
    KeeperSendRoomOpen();
  } else {
    for (uint32_t id : {kKeeperTwoPlayerStart, kKeeperGetOut, kKeeperTwoPlayerReady})
      SetKeeperControlShown(TwoPlayerWindow, id, 0);
    StateTimer = 1;
  }
  GameState = 9;
}

// Picks the phase from StateTimer, while alpha, position and scale build up from one frame to the
// next. From 400 alpha rises, holds and falls; from 320 the picture drops to the middle; from 280
// the digit steps run; from 80 the last drop ends in the middle and the scale grows. Because the
// values accumulate, skipped timer values would change the motion.
void QWKeeperGame::UpdateCountdown(bool twoPlayer) {
  const int32_t t = StateTimer;
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  if (t > 400) return;
  if (t >= 381) {
    // 20 frames of 8 add at most 160; the next phase then sets alpha to 255 outright.
    CountAlpha = std::min(CountAlpha + 8, 255);
  } else if (t >= 341) {
    CountAlpha = 255;
  } else if (t >= 321) {
    CountAlpha = std::max(CountAlpha - 8, 0);
  } else if (t >= 281) {
    CountAlpha = 255;
    CountX = w / 2;
    // Falls 16 pixels a frame and then snaps to the middle: with h = 600, 288 goes to 304 and then
    // to 300.
    CountY = CountY < h / 2 ? CountY + 16 : h / 2;
  } else if (t >= 81) {
    if (t > 115) CountY += 16;
    // CountDigit runs from 0 to 9 in pairs: an even step lasts 5 frames, an odd one 35. Step 0
    // covers 280 to 276, step 1 covers 275 to 241.
    if (t >= 276)
      CountDigit = 0;
    else if (t >= 241)
      CountDigit = 1;
    else if (t >= 236)
      CountDigit = 2;
    else if (t >= 201)
      CountDigit = 3;
    else if (t >= 196)
      CountDigit = 4;
    else if (t >= 161)
      CountDigit = 5;
    else if (t >= 156)
      CountDigit = 6;
    else if (t >= 121)
      CountDigit = 7;
    else if (t >= 116)
      CountDigit = 8;
    else {
      CountX = w / 2;
      CountY = 0;
      CountDigit = 9;
    }
    if (t == 275 || t == 235 || t == 195 || t == 155 || t == 115) {
      // The odd steps map to the numbers 5 down to 1: step 1 gives (9 - 1) / 2 + 1 = 5, step 9
      // gives 0 / 2 + 1 = 1. The five timer values tested above are the first frames of those
      // steps, so a number is listed once and not for 35 frames.
      const std::u16string n = FormatW(u"%d", (9 - CountDigit) / 2 + 1);
      if (twoPlayer) {
        SetList2(n, kKeeperGameText);
        PlaySound2D(494, "sound/ETC/countdown.wav", 0, 0);
      } else {
        SetList1(n, kKeeperGameText);
      }
    }
  } else if (CountY < h / 2) {
    CountY += 16;
  } else {
    // The drop began at 0 and may pass the middle by up to 15 pixels, so it is corrected before
    // the scale starts to grow.
    CountY = h / 2;
    if (CountScale < 2.0f) CountScale += 0.1f;
  }
}

void QWKeeperGame::UpdateOnePlayerPlay() {
  QWKeeperPlayerRecord& p = Players[0];
  // watch1P_[1] counts frames in state 2 and watch1P_[0] frames in state 1. Both return to 0 when
  // the board is idle (-1); passing through another state leaves them as they are.
  if (p.BoardState == 2) ++watch1P_[1];
  if (p.BoardState == 1) ++watch1P_[0];
  if (p.BoardState == -1) {
    watch1P_[0] = watch1P_[1] = 0;
  } else {
    // A board waiting for a result that never comes returns to idle.
    for (int32_t k : {1, 0}) {
      if (watch1P_[k] < 120) continue;
      if (KeeperStaff()) {
        SetList1(k == 1 ? u"[GM]예외상황 발생" : u"[GM]예외상황 발생2", kKeeperOnePlayerFault);
        SetList1(u"[GM]상태를 회복합니다.", kKeeperOnePlayerFault);
      }
      watch1P_[k] = 0;
      p.BoardState = -1;
      break;
    }
  }
  for (QWKeeperTrick& trick : Tricks)
    if (trick.CooldownLeft > 0) --trick.CooldownLeft;
  // From 0, steps of 5 reach 255 in 51 frames.
  for (uint16_t* alpha : {&p.Alpha1, &p.Alpha2, &p.Alpha0})
    *alpha = *alpha < 255 ? static_cast<uint16_t>(*alpha + 5) : uint16_t{255};

  // State 0 swaps two neighbours, 2 swaps them back, 4 exchanges two cells that need not be
  // neighbours, 7 runs the deletion timer and 9 lets units fall. States -1 (idle) and 1 (waiting
  // after a swap) have no step here; state 1 is ended from elsewhere or by the watch above.
  switch (p.BoardState) {
    case 0:
      if (!KeeperMoveCellsSet(p)) break;
      StepKeeperSwap1P(p);
      if (!KeeperSwapOver1P(p)) break;
      p.OffsetX = p.OffsetY = 0;
      p.BoardState = 1;
      // The move is sent with the cells as picked, before the pairs are exchanged below.
      SendMove(static_cast<uint8_t>(p.X1), static_cast<uint8_t>(p.X2), static_cast<uint8_t>(p.Y1),
               static_cast<uint8_t>(p.Y2));
      PutKeeperUnit(BoardA, p.X2, p.Y2, p.UnitA);
      PutKeeperUnit(BoardA, p.X1, p.Y1, p.UnitB);
      // After this exchange cell 1 is again the place of UnitA, so state 2 can use the same
      // stepping to go back. Units at x = 3 and 4 leave X1 = 4 and X2 = 3; state 2 then takes
      // OffsetX to -41, exchanges the pairs again and puts UnitA back at 3.
      std::swap(p.X1, p.X2);
      std::swap(p.Y1, p.Y2);
      break;
    case 2:
      if (!KeeperMoveCellsSet(p)) break;
      if (p.OffsetX == 0 && p.OffsetY == 0) PlaySound2D(515, "sound/QWKeeper/B_Move.wav", 0, 0);
      // Both cells stay empty on the board while the units travel; UnitA and UnitB hold them until
      // they are written back at the end.
      PutKeeperUnit(BoardA, p.X1, p.Y1, kEmpty);
      PutKeeperUnit(BoardA, p.X2, p.Y2, kEmpty);
      {
        const int32_t dx = p.X1 - p.X2;
        const int32_t dy = p.Y1 - p.Y2;
        if (dx == -1 && dy == 0) p.OffsetX = std::min(p.OffsetX + 4, kKeeperCell1P);
        if (dx == 1 && dy == 0) p.OffsetX = std::max(p.OffsetX - 4, -kKeeperCell1P);
        if (dx == 0 && dy == -1) p.OffsetY = std::min(p.OffsetY + 4, kKeeperCell1P);
        if (dx == 0 && dy == 1) p.OffsetY = std::max(p.OffsetY - 4, -kKeeperCell1P);
      }
      if (!KeeperSwapOver1P(p)) break;
      p.OffsetX = p.OffsetY = 0;
      std::swap(p.X1, p.X2);
      std::swap(p.Y1, p.Y2);
      p.BoardState = -1;
      PutKeeperUnit(BoardA, p.X1, p.Y1, p.UnitA);
      PutKeeperUnit(BoardA, p.X2, p.Y2, p.UnitB);
      p.ClearMove();
      break;
    case 4: {
      if (!KeeperMoveCellsSet(p)) break;
      if (p.OffsetX == 0 && p.OffsetY == 0) PlaySound2D(515, "sound/QWKeeper/B_Move.wav", 0, 0);
      // Each call moves its axis, so both are made before the test. Joined in one condition, the
      // short circuit would hold Y back until X had arrived.
      const bool x = StepKeeperChangeAxis1P(p.OffsetX, p.X1 - p.X2);
      const bool y = StepKeeperChangeAxis1P(p.OffsetY, p.Y1 - p.Y2);
      if (!x || !y) break;
      p.OffsetX = p.OffsetY = 0;
      // Copied before ClearMove, so the trick message can still name the two cells.
      const auto x1 = static_cast<uint8_t>(p.X1);
      const auto x2 = static_cast<uint8_t>(p.X2);
      const auto y1 = static_cast<uint8_t>(p.Y1);
      const auto y2 = static_cast<uint8_t>(p.Y2);
      PutKeeperUnit(BoardA, p.X2, p.Y2, p.UnitA);
      PutKeeperUnit(BoardA, p.X1, p.Y1, p.UnitB);
      p.ClearMove();
      StartTrickCooldown(0);
      // Message 1 stands for trick 0, the same index + 1 numbering that UseTrick uses. The
      // cooldown starts here because UseTrick only marked the trick as pending.
      SendTrickMessage(1, x1, x2, y1, y2);
      break;
    }
    case 7:
      if (p.DeleteTimer == 20) PlaySound2D(516, "sound/QWKeeper/B_Del.wav", 0, 0);
      if (p.DeleteTimer <= 0) p.BoardState = 9;
      --p.DeleteTimer;
      break;
    case 9: {
      // Rows are handled from the bottom up, so a lower unit has left its cell before the one
      // above lands in it. From the top down, the upper unit would overwrite a lower one that
      // still had to move in the same frame.
      for (int32_t row = 15; row >= 0; --row) {
        for (int32_t c = 0; c < 8; ++c) {
          QWKeeperFall& f = FallA[row * 8 + c];
          if (f.Remaining <= 0) continue;
          // With Distance and Remaining both at 82, the unit lands on the twelfth frame (12 * 7 =
          // 84) and moves 82 / 41 = 2 rows down. The board itself changes on landing, not during
          // the fall.
          f.Remaining -= 7;
          if (f.Remaining > 0) continue;
          const int32_t to = row + f.Distance / kKeeperCell1P;
          if (to >= 0 && to < 16) BoardA[to * 8 + c] = BoardA[row * 8 + c];
          f.Distance = f.Remaining = 0;
          // A distance under one cell gives to == row; emptying the cell then would erase the unit
          // that stays in it.
          if (to != row) BoardA[row * 8 + c] = kEmpty;
        }
      }
      bool settled = true;
      for (int32_t i = 0; i < kVisible; ++i) settled = settled && FallA[i].Remaining == 0;
      if (settled) {
        // Four zeros name the same cell twice, so this is no swap. It goes out once per fall,
        // because the state returns to idle right after it.
        SendMove(0, 0, 0, 0);
        p.BoardState = -1;
        p.OffsetY = 0;
      }
      break;
    }
    default:
      break;
  }

  if (p.SuctionTimer > 0) {
    --p.SuctionTimer;
    // The soul takes off 40 frames before the text and the bursts appear.
    if (p.SuctionTimer == 40) {
      LaunchFlyingSoul(OnePlayerWindow, kKeeperOnePlayerBoard, kKeeperOnePlayerSoulItem);
      for (int32_t i = 0; i < 3; ++i) PlaySound2D(16, "sound/Cha_Effect/Cha_dssuction.wav", 0, 0);
    } else if (p.SuctionTimer == 0) {
      SoulText(false);
      SoulBursts(OnePlayerWindow, kKeeperOnePlayerSoulItem);
    }
  }
}

void QWKeeperGame::SoulText(bool twoPlayer) {
  if (g_pMyInfoState == nullptr) return;
  // A worn item without a maximum amount has no share to show.
  const int32_t share = ChargePercent(g_pMyInfoState->Pockets().equipment[5]);
  if (share < 0) return;
  const std::u16string text = FormatW(StringText(1015011), share);
  if (twoPlayer)
    SetList2(text, 0xFF9632FFu);
  else
    SetList1(text, 0xFF9632FFu);
}

void QWKeeperGame::SoulBursts(const CGUIDialog& window, uint32_t control) {
  const CGUIControl* target = window.GetControlById(control);
  if (g_pMyInfoState == nullptr || SceneParticles == nullptr || target == nullptr) return;
  const auto [cameraX, cameraY] = KeeperCamera();
  // 17 is half of the 34-pixel soul control. Adding the camera turns the window position into the
  // world position at which the particles are emitted.
  const auto x = static_cast<float>(window.x + target->x + cameraX + 17);
  const auto y = static_cast<float>(window.y + target->y + cameraY + 17);
  const auto& pocket = g_pMyInfoState->Pockets().pockets[3];
  // Each pair joins an item that has to be held to the group-80 sprite entry of its burst.
  for (const auto& [item, entry] : {std::pair{8950601, 32}, std::pair{8950608, 110}}) {
    // `item = item` makes a copy of the structured binding, which lambdas could not capture
    // directly before C++20. An item with a lock byte other than 0 does not count as held.
    const bool held = std::any_of(pocket.begin(), pocket.end(), [item = item](const ItemData& d) {
      return d.itemId == item && ItemLockByte(d) == 0;
    });
    if (!held) continue;
    SceneParticles->Emit(1035, GetEffectSpriteOfGroup80(entry), GetEffectSpriteOfGroup80Fast(0), 0,
                         x, y, 1, 0.0f, 1, 0, 0, 0.0f, -2.0f, 0.0f, 1.2f, 1, 0);
  }
}

// The result tells whether the board control was found, not whether souls were created, since
// LaunchSoul can give up without a word.
bool QWKeeperGame::LaunchCornerSouls(const CGUIDialog& window, uint32_t board) {
  const CGUIControl* c = window.GetControlById(board);
  if (c == nullptr) return false;
  const auto [cameraX, cameraY] = KeeperCamera();
  const int32_t left = window.x + c->x + cameraX;
  const int32_t top = window.y + c->y + cameraY;
  const auto cx = static_cast<float>(left + c->width / 2);
  const auto cy = static_cast<float>(top + c->height / 2);
  const std::array<std::pair<int32_t, int32_t>, 4> corners = {{{left, top},
                                                               {left + c->width, top},
                                                               {left, top + c->height},
                                                               {left + c->width, top + c->height}}};
  for (const auto& [x, y] : corners)
    LaunchSoul(kKeeperCornerSoul, x, y, cx, cy, {0.05f, 0.0f, 1.0f});
  return true;
}

// Flies from the middle of the board control to the middle of the counter; the fixed 17 assumes a
// counter of 34 by 34 pixels.
void QWKeeperGame::LaunchFlyingSoul(const CGUIDialog& window, uint32_t board, uint32_t counter) {
  const CGUIControl* from = window.GetControlById(board);
  const CGUIControl* to = window.GetControlById(counter);
  if (from == nullptr || to == nullptr) return;
  const auto [cameraX, cameraY] = KeeperCamera();
  LaunchSoul(kKeeperFlyingSoul, window.x + from->x + from->width / 2 + cameraX,
             window.y + from->y + from->height / 2 + cameraY,
             static_cast<float>(window.x + to->x + 17 + cameraX),
             static_cast<float>(window.y + to->y + 17 + cameraY), {2.0f, 10.0f, 10.0f});
}

void QWKeeperGame::UpdateTwoPlayerPlay() {
  QWKeeperPlayerRecord& own = OwnRecord();
  QWKeeperPlayerRecord& opponent = OpponentRecord();
  // kWatched, kTexts and flags run in parallel: index k ties a waiting BoardState to its staff
  // message and to the opponent's flag. A new entry has to go into all three, and watch2P_ needs
  // room for it.
  static constexpr int32_t kWatched[5] = {1, 3, 5, 8, 10};
  static constexpr const char16_t* kTexts[5] = {
      u"[GM]상대방의 _bWait값을 OK로 셋팅합니다.(1)",
      u"[GM]상대방의 _bChangeCancelOK값을 OK로 셋팅합니다.(3)",
      u"[GM]상대방의 _bChangeOK값을 OK로 셋팅합니다.(5)",
      u"[GM]상대방의 _bDieOK값을 OK로 셋팅합니다.(8)",
      u"[GM]상대방의 _bDownOK값을 OK로 셋팅합니다.(10)"};
  uint8_t* flags[5] = {&opponent._bWait, &opponent._bChangeCancelOK, &opponent._bChangeOK,
                       &opponent._bDieOK, &opponent._bDownOK};
  if (own.BoardState == -1) std::fill(std::begin(watch2P_), std::end(watch2P_), 0);
  for (int32_t k = 0; k < 5; ++k) {
    if (own.BoardState != kWatched[k]) continue;
    // Counting one state clears the other four counts, so time spent in an earlier wait is not
    // added to this one.
    for (int32_t j = 0; j < 5; ++j) watch2P_[j] = j == k ? watch2P_[j] + 1 : 0;
    // A confirmation that never came is taken as given.
    if (watch2P_[k] > 30) {
      // Reached on the 31st counted frame. The StepBoard calls below run after this, so they find
      // the flag set in the same frame.
      if (KeeperStaff()) SetList2(kTexts[k], kKeeperTwoPlayerFault);
      *flags[k] = 1;
      watch2P_[k] = 0;
    }
  }
  for (QWKeeperTrick& trick : Tricks)
    if (trick.CooldownLeft > 0) --trick.CooldownLeft;
  const bool ownsA = _isSideA != 0;
  StepBoard(Players[0], Players[1], BoardA, FallA, ownsA);
  StepSuction(Players[0], ownsA, true);
  StepBoard(Players[1], Players[0], BoardB, FallB, !ownsA);
  StepSuction(Players[1], !ownsA, false);
  for (QWKeeperPlayerRecord& p : Players) {
    // These timers run down to -1, not 0, so 0 still counts as active. That agrees with the >= 0
    // guard test in UseTrick.
    if (p.TrickShownTimer >= 0) --p.TrickShownTimer;
    if (p.GuardTimer >= 0) --p.GuardTimer;
    if (p.GuardTimer < 0) p._bGuardHit = 0;
    if (p.DisruptTimer >= 0) --p.DisruptTimer;
  }
}

void QWKeeperGame::UpdateResult() {
  const int32_t t = StateTimer;
  // State 13 is a win, 14 a loss.
  const bool won = GameState == 13;
  if (t == 160) {
    PlaySound2D(513, "sound/QWKeeper/B_Lose.wav", 0, 0);
    SetList2(StringText(won ? 1030082 : 1030083), kKeeperResultText);
  }
  if (won && Fireworks != nullptr) {
    // About one frame in four adds a firework, with a number from 118 to 122.
    if (CrtRand() % 4 == 0) EmitMinigameFirework(*Fireworks, 118 + CrtRand() % 5, 50.0f);
    Fireworks->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
  }
  if (t <= 0) {
    _bNoticeShown = 0;
    GameState = 9;
    if (_isSideA != 0) {
      SetList2(StringText(1030079), kKeeperGameText);
      KeeperSendRoomOpen();
    } else {
      SetList2(StringText(1030080), kKeeperGameText);
    }
    Players[0]._bStarted = Players[1]._bStarted = 0;
  }
  // On the last frame this takes StateTimer from 0 to -1, so the one-shot for side B in state 9
  // stays closed; its notice was already given above.
  --StateTimer;
}

}  // namespace vaelmoor
