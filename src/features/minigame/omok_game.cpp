/*
 * Runs one omok match as a state machine driven by Update, one step per call: count-down, play,
 * result, then closed or left waiting for another game. The phase lives in record.timerMode, and
 * phaseTicks, startTicks and record.moveTimer count down within it. Start builds sprites,
 * particles and board; ResetOmokGame destroys them, and CloseGame ends with it, so code that
 * closes a game must return without relying on them. Moves go to OmokBoard through null-checked
 * forwarders, while DrawOverlay only reads what Update left behind.
 */
#include "features/minigame/omok_game.h"

#include <string>

#include "core/process_owned.h"
#include "core/screen_size.h"
#include "device/sound_front_ends.h"
#include "features/minigame/minigame_fireworks.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_services.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "objects/my_player_object.h"
#include "objects/player_object.h"
#include "platform/crt_random.h"
#include "platform/format.h"
#include "resources/ui_sprite_loaders.h"
#include "stage/chat_history.h"
#include "stage/stage_state.h"
#include "tables/string_tbl.h"
#include "ui/dialogs/mini_game_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/minigame_room_buttons.h"
#include "ui/static/omok_window_cases.h"
#include "world/particle_manager.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kOmokBoardWindow = kOmokDialogId;
constexpr uint32_t kOmokMessageList = kOmokChatLines;
constexpr uint32_t kOmokMessageColour = 0xFF00C800u;
// The durations are in ticks. At 40 a second the count-down lasts 5 seconds, the start sign 3, a
// turn 30, the play clock 300 and the result 8.
constexpr uint32_t kOmokCountDownTicks = 200;
constexpr uint32_t kOmokStartTicks = 120;
constexpr uint32_t kOmokPlayTicks = 12000;
constexpr uint32_t kOmokResultTicks = 320;
constexpr uint32_t kOmokTurnTicks = 1200;
constexpr uint32_t kOmokTicksPerSecond = 40;
constexpr int32_t kOmokFadeStart = 127;
constexpr int32_t kOmokFadeEnd = 250;
constexpr uint8_t kOmokTimeoutsToLose = 3;
constexpr uint32_t kOmokPassTurn = 11;
constexpr uint32_t kOmokCancel = 444;
constexpr uint32_t kOmokGiveUp = 445;

jObject_MyPlayer* OmokLocalPlayer() {
  return g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
}

// Returns a reference into the stage state, so SendEnd's assignment changes the id the whole stage
// sees. A negative value means no opponent.
int32_t& OmokOpponentIndex() {
  return GetStageState().OmokOpponentId;
}

// Looks the opponent up by server id among the player slots in use. The result is null when that
// player is not present, so callers test it.
const jObject_Player* FindOmokOpponent() {
  if (g_pProject == nullptr || OmokOpponentIndex() < 0) return nullptr;
  for (int32_t i = 0; i < g_pProject->players.Made(); ++i) {
    const jObject_Player* p = g_pProject->GetPlayer(i);
    if (p != nullptr && p->inUse != 0 && p->serverId == OmokOpponentIndex()) return p;
  }
  return nullptr;
}

void PostOmokMessage(const std::u16string& text) {
  AddDialogListLine(kOmokBoardWindow, kOmokMessageList, text.c_str(), kOmokMessageColour);
}

void PostOmokTurnOf(std::u16string_view name) {
  PostOmokMessage(FormatW(StringText(1030003), name));
}

void ShowOmokPopup(int32_t textId, int32_t kind) {
  ShowSystemMessage(StringText(textId), kind, 1, 0, 0, 0, 1, 0.0f, 0.0f, 0xFFFFFFFFu);
}

void DrawOmokCentred(jSprite* sprite, int32_t frame, int32_t x, int32_t y) {
  if (sprite != nullptr) sprite->DrawFrameEx2(frame, x, y, 1, 1.0f, 0.0f, 0xFFFFFFFFu, 0.0f, 0.0f);
}

}  // namespace

OmokGame::OmokGame() {
  ResetOmokGame();
}

// Defined here, where ParticleManager is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
OmokGame::~OmokGame() = default;

// Always returns true, even if sprites fail to load. Unless withBoard is 1 there is no board, and
// the forwarders give their fallback answers.
bool OmokGame::Start(int32_t withBoard) {
  ResetOmokGame();
  Clear();
  // Must come before the particles and the board are made: a failed load calls Clear, which would
  // destroy those as well.
  static_cast<void>(LoadSprites());
  particles_ = std::make_unique<ParticleManager>();
  particles_->Enable();
  if (withBoard == 1) {
    board_ = std::make_unique<OmokBoard>();
    // Clears first, because ClearBoard also zeroes the rule bytes set by the next two calls.
    ClearBoard();
    SetSide2Rules(1, 1);
    SetSide1Rules(0, 1);
  }
  record.moveTimer = 0;
  phaseTicks = kOmokCountDownTicks;
  startTicks = kOmokStartTicks;
  timeouts = 0;
  fadeAlpha = kOmokFadeStart;
  record.running = 1;
  record.timerMode = kCountDown;
  record.lastMoveColumn = -1;
  record.lastMoveRow = -1;
  return true;
}

// The && chain stops at the first failure, after LoadSprite has released everything loaded so far.
// The outcome is therefore all sprites or none.
bool OmokGame::LoadSprites() {
  const bool loaded =
      LoadSprite(number1_, u"f_number1.spr") && LoadSprite(number_, u"omok_number.spr") &&
      LoadSprite(appendix_, u"appendix_state.spr") && LoadSprite(start_, u"minigame_start.spr") &&
      LoadSprite(state_, u"f_state.spr") && LoadSprite(stoneKeburi_, u"omok_stone_keburi.spr") &&
      LoadSprite(stoneNeko_, u"omok_stone_neko.spr") &&
      LoadSprite(winnerPoint_, u"winner_point.spr") && LoadSprite(order_, u"omok_order.spr") &&
      LoadSprite(keburi_, u"omok_keburi.spr") && LoadSprite(neko_, u"omok_neko.spr") &&
      LoadSprite(back800_, u"Back800_600.spr") && LoadSprite(back1024_, u"Back1024_768.spr");
  SyncRecordSprites();
  return loaded;
}

bool OmokGame::LoadSprite(std::unique_ptr<jSprite>& slot, const char16_t* name) {
  if (LoadUISprite(slot, name) && slot != nullptr) return true;
  // One missing sprite releases every omok sprite; the game runs on without them.
  Clear();
  return false;
}

void OmokGame::Clear() {
  for (auto* slot : {&number1_, &number_, &appendix_, &start_, &state_, &winnerPoint_, &order_,
                     &back800_, &back1024_, &stoneKeburi_, &stoneNeko_, &keburi_, &neko_})
    slot->reset();
  particles_.reset();
  board_.reset();
  SyncRecordSprites();
}

// The record holds plain pointers to sprites owned here. Any code that loads or releases a sprite
// has to call this afterwards, or the window's controls would draw through dangling pointers.
void OmokGame::SyncRecordSprites() {
  record.timerFrameSprite = number1_.get();
  record.digitSprite = number_.get();
  record.figureDigitSprite = winnerPoint_.get();
  record.orderSprite = order_.get();
  record.stones2 = stoneKeburi_.get();
  record.stones1 = stoneNeko_.get();
  record.turnMarks2 = keburi_.get();
  record.turnMarks1 = neko_.get();
}

// Leaves inviterId untouched, as a pending invitation is not part of the running game.
void OmokGame::ResetOmokGame() {
  record.running = 0;
  record.timerMode = kClosed;
  record.moveTimer = 0;
  phaseTicks = 0;
  startTicks = 0;
  timeouts = 0;
  fadeAlpha = 0;
  leaveAfterGame = 0;
  record.lastMoveColumn = -1;
  record.lastMoveRow = -1;
  Clear();
}

// Prepares another round: unlike SetTimerMode(kCountDown) it also clears the time-outs and the
// fade. Board, sprites and leaveAfterGame stay as they are.
void OmokGame::ResetTimer() {
  record.timerMode = kCountDown;
  phaseTicks = kOmokCountDownTicks;
  startTicks = kOmokStartTicks;
  record.moveTimer = 0;
  timeouts = 0;
  fadeAlpha = kOmokFadeStart;
}

void OmokGame::SetTimerMode(uint32_t mode) {
  if (mode == kCountDown) {
    record.timerMode = kCountDown;
    phaseTicks = kOmokCountDownTicks;
    startTicks = kOmokStartTicks;
    record.moveTimer = 0;
  } else if (mode == kPlaying) {
    record.timerMode = kPlaying;
    startTicks = 0;
    phaseTicks = kOmokPlayTicks;
    // A full move timer is also the signal on which UpdatePlaying announces whose turn it is.
    record.moveTimer = kOmokTurnTicks;
  } else {
    // Any other value lands here, kClosed included; a game is closed through ResetOmokGame, not
    // through this method.
    record.timerMode = kResult;
    startTicks = 0;
    phaseTicks = kOmokResultTicks;
    record.moveTimer = 0;
  }
}

bool OmokGame::IsMyTurn() const {
  return OmokLocalPlayer() != nullptr &&
         OmokLocalPlayerMoves(static_cast<int32_t>(GetSideToMove()));
}

bool OmokGame::LocalPlayerWon() const {
  const uint32_t winner = GetWinner();
  const int32_t seat = OwnOmokSeat();
  // Seat 0 plays side 1 and seat 1 plays side 2. A winner of 0 matches neither, so a draw is not a
  // win.
  return (winner == 2 && seat == 1) || (winner == 1 && seat == 0);
}

void OmokGame::CloseGame() {
  if (jObject_MyPlayer* player = OmokLocalPlayer()) player->ResetOmokState();
  if (CGUIDialog* window = FindDialog(kOmokBoardWindow)) {
    window->SetVisible(0);
    CGUIDialog::ClearFocus();
    window->RemoveNonFixedControls();
  }
  // Comes last because it destroys the board and sprites and sets running to 0, which Update
  // checks after each phase step.
  ResetOmokGame();
}

void OmokGame::SendEnd(uint32_t command, int32_t addressee) {
  SendOmokMessage(addressee, command, {-1, -1, -1});
  OmokOpponentIndex() = -1;
}

void OmokGame::Update() {
  if (record.running == 0) return;
  switch (record.timerMode) {
    case kCountDown:
      UpdateCountDown();
      break;
    case kPlaying:
      UpdatePlaying();
      break;
    case kResult:
      UpdateResult();
      break;
    default:
      break;
  }
  // A close above ends the frame; the map check runs only for a game still open.
  if (record.running == 0) return;
  if (!IsListedMapPair()) {
    // Read before CloseGame, so that nothing the close resets can change who is told.
    const int32_t addressee = OmokOpponentIndex();
    CloseGame();
    SendEnd(kOmokGiveUp, addressee);
    AddTextNotice(1030019, 250, 0, 0, 3000);
  }
}

void OmokGame::UpdateCountDown() {
  // phaseTicks holds its full value for just one tick, so the popup appears once per count-down.
  if (phaseTicks == kOmokCountDownTicks && record.figure >= 20)
    ShowOmokPopup(1065123, kPlainNoticeKind);
  if (phaseTicks != 0) {
    // Fires at 200, 160, 120, 80 and 40, posting 5, 4, 3, 2 and 1 to the chat list.
    if (phaseTicks % kOmokTicksPerSecond == 0) {
      PlaySound2D(494, "sound/ETC/countdown.wav", 0, 0);
      PostOmokMessage(FormatW(u"%d", static_cast<int32_t>(phaseTicks / kOmokTicksPerSecond)));
    }
    --phaseTicks;
    return;
  }
  // The opponent is looked for once, on the first tick after the count reaches zero. If absent,
  // the game closes and the cancel goes out with addressee -1.
  if (startTicks == kOmokStartTicks && FindOmokOpponent() == nullptr) {
    CloseGame();
    SendEnd(kOmokCancel, -1);
    return;
  }
  if (startTicks == 0) {
    SetTimerMode(kPlaying);
    PostOmokMessage(StringText(1030015));
  } else {
    --startTicks;
  }
  PlaySound2D(495, "sound/ETC/countbegin.wav", 0, 0);
}

void OmokGame::UpdatePlaying() {
  if (IsMyTurn()) {
    if (record.moveTimer == kOmokTurnTicks) {
      // Not null here: IsMyTurn is true only when there is a local player.
      const jObject_MyPlayer* player = OmokLocalPlayer();
      PostOmokTurnOf(player->name.view());
    }
    if (record.moveTimer == 0) {
      // Time-outs add up over the game, not per turn in a row. The first two pass the turn and
      // tell the opponent; the third closes the game as given up.
      ++timeouts;
      record.moveTimer = kOmokTurnTicks;
      if (timeouts < kOmokTimeoutsToLose) {
        PassTurn();
        PlaySound2D(501, "sound/ETC/omok_turn.wav", 0, 0);
        SendOmokMessage(OmokOpponentIndex(), kOmokPassTurn, {-1, -1, -1});
      } else {
        const int32_t addressee = OmokOpponentIndex();
        CloseGame();
        SendEnd(kOmokGiveUp, addressee);
        AddTextNotice(1030019, 250, 0, 0, 3000);
        return;
      }
    } else {
      --record.moveTimer;
    }
  } else {
    if (record.moveTimer == kOmokTurnTicks) {
      if (const jObject_Player* opponent = FindOmokOpponent())
        PostOmokTurnOf(opponent->name.view());
    }
    // The opponent's own client passes its turn and tells this one.
    if (record.moveTimer == 0)
      record.moveTimer = kOmokTurnTicks;
    else
      --record.moveTimer;
  }
  // The counter is unsigned, so it stops at 0 instead of wrapping round.
  if (phaseTicks > 0) --phaseTicks;
}

void OmokGame::UpdateResult() {
  // The first 120 of the 320 ticks pass without effects, leaving the final position in view for 3
  // seconds.
  if (phaseTicks <= 200) {
    if (LocalPlayerWon()) {
      // On average one tick in four launches a firework, about ten a second.
      if (CrtRand() % 4 == 0) EmitFirework();
    } else if (fadeAlpha < kOmokFadeEnd) {
      ++fadeAlpha;
    }
    if (phaseTicks == 1) {
      if (leaveAfterGame != 0) {
        const int32_t addressee = OmokOpponentIndex();
        CloseGame();
        SendEnd(kOmokCancel, addressee);
        return;
      }
      // The player on side 2 is asked about the next game.
      if (OwnOmokSeat() == 1) ShowOmokPopup(1030065, 29236);
      // The decrement below stops at 1, so this block is entered on the next tick; setting 0 here
      // keeps the question from being asked again.
      phaseTicks = 0;
    }
    if (particles_ != nullptr) particles_->Update(GetScreenWidth(), GetScreenHeight(), 0, 0);
  }
  if (phaseTicks > 1) --phaseTicks;
}

void OmokGame::EmitFirework() {
  if (particles_ == nullptr) return;
  // The first varying argument ranges from 118 to 122.
  EmitMinigameFirework(*particles_, 118 + CrtRand() % 5, 50.0f);
}

void OmokGame::DrawOverlay() {
  if (record.running == 0) return;
  const int32_t w = GetScreenWidth();
  const int32_t h = GetScreenHeight();
  if (record.timerMode == kCountDown && phaseTicks > 0) {
    // Rounds up to the running second: 199 to 160 ticks give frame 5, and 39 to 1 give frame 1.
    DrawOmokCentred(number1_.get(), static_cast<int32_t>(phaseTicks / kOmokTicksPerSecond + 1),
                    w / 2, h / 2 + 80);
    DrawOmokCentred(appendix_.get(), 0, w / 2, h / 2);
  } else if (record.timerMode == kCountDown && startTicks > 0) {
    DrawOmokCentred(start_.get(), 0, w / 2, h / 2);
  } else if (record.timerMode == kResult && phaseTicks >= 1 && phaseTicks <= 200) {
    if (GetWinner() == 0) {
      DrawOmokCentred(state_.get(), 2, w / 2, h / 2);
    } else if (LocalPlayerWon()) {
      DrawOmokCentred(state_.get(), 1, w / 2, h / 2);
      if (particles_ != nullptr) DrawMinigameFireworks(*particles_);
    } else {
      if (jSprite* plain = GetGuiServices().fillSprite)
        plain->DrawFrameStretched(0, 0, 0, w, h, 0,
                                  static_cast<uint32_t>(fadeAlpha) << 24 | 0x0A0A0Au);
      DrawOmokCentred(state_.get(), 3, w / 2, h / 2);
    }
  }
}

void OmokGame::DrawBackground() {
  const jSpriteFrame* frame = SpriteSet::GetFrame(back1024_.get(), 0);
  SpriteRect box;
  // A missing sprite yields no frame, so this test also guards the use of back1024_ below.
  if (frame == nullptr || !frame->GetRect(&box)) return;
  const int32_t width = box.right - box.left;
  const int32_t height = box.bottom - box.top;
  // Centres the image even when it is larger than the screen: a 1024 by 768 frame on an 800 by 600
  // screen starts at (-112, -84).
  back1024_->DrawFrame(0, GetScreenWidth() / 2 - width / 2, GetScreenHeight() / 2 - height / 2);
}

void OmokGame::ClearBoard() {
  if (board_ != nullptr) board_->ClearBoard();
}

void OmokGame::SetSide2Rules(uint8_t mayDoubleThree, uint8_t overlineWins) {
  if (board_ != nullptr) board_->SetSide2Rules(mayDoubleThree, overlineWins);
}

void OmokGame::SetSide1Rules(uint8_t mayDoubleThree, uint8_t overlineWins) {
  if (board_ != nullptr) board_->SetSide1Rules(mayDoubleThree, overlineWins);
}

int32_t OmokGame::PlaceStone(uint32_t x, uint32_t y) {
  return board_ != nullptr ? board_->PlaceStone(x, y) : OmokBoard::kRefused;
}

uint32_t OmokGame::GetCell(uint32_t x, uint32_t y) const {
  return board_ != nullptr ? board_->GetCell(x, y) : OmokBoard::kOffBoard;
}

// Without a board the answer is 0, which is neither side.
uint32_t OmokGame::GetSideToMove() const {
  return board_ != nullptr ? board_->GetSideToMove() : 0;
}

uint32_t OmokGame::GetWinner() const {
  return board_ != nullptr ? board_->GetWinner() : 0;
}

bool OmokGame::IsBoardFull() const {
  return board_ != nullptr && board_->IsBoardFull();
}

void OmokGame::PassTurn() {
  if (board_ != nullptr) board_->PassTurn();
}

OmokGame& GetOmokGame() {
  return ProcessOwned<OmokGame>();
}

}  // namespace vaelmoor
