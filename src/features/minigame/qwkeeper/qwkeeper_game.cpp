/*
 * Holds the single game object and runs its lifecycle. StartGame resets everything, then sets the
 * mode, loads that mode's sprites and fills in the tricks; PrepareRound renews only what belongs
 * to a round. The windows' statics never touch the boards directly: PublishPicture copies the
 * visible halves into Picture, and SyncPicture takes the statics' changes back before publishing
 * again. Create, Get and Destroy all work on one process-owned slot.
 */
#include "features/minigame/qwkeeper/qwkeeper_game.h"

#include <algorithm>
#include <cstring>

#include "core/process_owned.h"
#include "features/minigame/qwkeeper/qwkeeper_traces.h"
#include "gui/gui_manager.h"
#include "resources/sprite.h"
#include "resources/ui_sprite_loaders.h"
#include "world/particle_manager.h"

namespace vaelmoor {
namespace {

// Owned with the run's other objects, so that the exit handlers never destroy it after the GUI
// manager whose lists its destructor leaves.
std::unique_ptr<QWKeeperGame>& KeeperGameSlot() {
  return ProcessOwned<std::unique_ptr<QWKeeperGame>, struct QWKeeperGameSlotTag>();
}

// The sprite files in handle order: the 1P file, the 2P file (empty: not loaded in that mode).
struct KeeperSpriteFile {
  const char16_t* onePlayer;
  const char16_t* twoPlayer;
};

// Each row's position is its SpriteIndex value, so a new sprite needs its row, its enumerator and
// kSpriteCount changed together. The sixth row, for instance, is kReadyOkSprite.
constexpr KeeperSpriteFile kKeeperSpriteFiles[QWKeeperGame::kSpriteCount] = {
    {u"QWKeeper_1P_Cursor.spr", u"QWKeeper_2P_Cursor.spr"},
    {u"QWKeeper_1P_UI_etc.spr", u"QWKeeper_2P_UI_etc.spr"},
    {u"QWKeeper_1P_UI_Number.spr", u"QWKeeper_2P_UI_Number.spr"},
    {u"QWKeeper_1P_Unit.spr", u"QWKeeper_2P_Unit.spr"},
    {u"QWKeeper_1P_Unit_Die.spr", u"QWKeeper_2P_Unit_Die.spr"},
    {u"", u"QWKeeper_2P_ui_readyOK.spr"},
    {u"QWKeeper_ComboNumber.spr", u"QWKeeper_ComboNumber.spr"},
    {u"QWKeeper_Loser.spr", u"QWKeeper_Loser.spr"},
    {u"QWKeeper_NotUnit.spr", u"QWKeeper_NotUnit.spr"},
    {u"QWKeeper_Pencil.spr", u"QWKeeper_Pencil.spr"},
    {u"QWKeeper_ReadyStart.spr", u"QWKeeper_ReadyStart.spr"},
    {u"QWKeeper_StartNumber.spr", u"QWKeeper_StartNumber.spr"},
    {u"QWKeeper_TimeOver.spr", u"QWKeeper_TimeOver.spr"},
    {u"QWKeeper_Title.spr", u"QWKeeper_Title.spr"},
    {u"QWKeeper_UnitDelete.spr", u"QWKeeper_UnitDelete.spr"},
    {u"QWKeeper_UnitScore.spr", u"QWKeeper_UnitScore.spr"},
    {u"QWKeeper_Wall.spr", u"QWKeeper_Wall.spr"},
    {u"QWKeeper_Winner.spr", u"QWKeeper_Winner.spr"},
    {u"QWKeeper_TrickImage.spr", u"QWKeeper_TrickImage.spr"},
    {u"QWKeeper_Challenge.spr", u"QWKeeper_Challenge.spr"},
    {u"", u"QWKeeper_AddSoul.spr"},
    {u"Back800_600.spr", u"Back800_600.spr"},
    {u"Back1024_768.spr", u"Back1024_768.spr"},
};

struct KeeperTrickRow {
  int32_t cost;
  int32_t cooldownSec;
};
// Rows follow the trick index that SetUpTricks, StartTrickCooldown and the tooltips use.
constexpr KeeperTrickRow kKeeperTrickRows[6] = {{2500, 30},  {8000, 80}, {20000, 60},
                                                {10000, 50}, {8000, 60}, {12000, 40}};

}  // namespace

QWKeeperGame::QWKeeperGame() {
  std::memset(RankTables.data(), 0, sizeof RankTables);
  FreshPlayers();
  Selection.Clear();
  GameState = -1;
  ClearBoards();
}

QWKeeperGame::~QWKeeperGame() {
  // The GUI manager's list refers to windows that are members of this object, so they have to
  // leave it before they are destroyed. A window that was never listed gives a negative index and
  // is passed over.
  for (CGUIDialog* w : {&RankingWindow, &OnePlayerWindow, &TwoPlayerWindow}) {
    const int32_t at = GUIManager.dialogList.IndexOf(w);
    if (at >= 0) GUIManager.dialogList.Remove(at);
  }
}

void QWKeeperGame::ClearBoards() {
  // The boards have 128 cells with the refill rows, while the deleted and saved arrays cover just
  // the 64 visible ones, hence the two fill lengths.
  for (uint8_t* b : {BoardA, BoardB}) std::fill_n(b, kCells, kEmpty);
  for (uint8_t* b : {DeletedA, DeletedB, SavedA, SavedB}) std::fill_n(b, kVisible, kEmpty);
  std::fill(std::begin(FallA), std::end(FallA), QWKeeperFall{});
  std::fill(std::begin(FallB), std::end(FallB), QWKeeperFall{});
  DeletionPending = {};
  // Publishing at the end also renews published_, so that the next SyncPicture does not take old
  // cells for changes.
  PublishPicture();
}

void QWKeeperGame::FreshPlayers() {
  for (QWKeeperPlayerRecord& p : Players) p = QWKeeperPlayerRecord{};
}

// The ranking tables, the ranking page and RequestCooldown are not touched, so they carry over
// from game to game.
void QWKeeperGame::Reset() {
  _bRemovePending = 0;
  RemoveCount = 0;
  _is1P = 0;
  GameState = -1;
  StateTimer = 0;
  // Picture still holds plain pointers to the released sprites until ClearBoards publishes again
  // further down, so nothing may draw from it in between.
  ReleaseSprites();
  Fireworks.reset();
  HideWindows();
  OpponentIndex = -1;
  StartAck = -1;
  FreshPlayers();
  _bOpponentReady = 0;
  _bNoticeShown = 0;
  CountDigit = CountX = CountY = CountAlpha = 0;
  CountScale = 1.0f;
  for (QWKeeperTrick& t : Tricks) t.CooldownLeft = 0;
  ClearBoards();
  Selection.Clear();
}

void QWKeeperGame::StartGame(bool is1P, uint8_t isSideA, int32_t opponentIndex) {
  // Has to come first, since it would wipe the mode and the opponent set below.
  Reset();
  _is1P = is1P ? 1 : 0;
  Fireworks = std::make_unique<ParticleManager>();
  Fireworks->Enable();
  CountScale = 1.0f;
  GameState = is1P ? 1 : 8;
  CountAlpha = 50;
  CountDigit = CountX = CountY = 0;
  // Needs _is1P, which chooses the file column. The new handles reach the statics at the next
  // publish, which Draw brings about through SyncPicture.
  LoadSprites();
  _isSideA = isSideA;
  OpponentIndex = opponentIndex;
  SetUpTricks();
  DeleteTraceFiles();
}

void QWKeeperGame::SetUpTricks() {
  for (size_t i = 0; i < Tricks.size(); ++i) {
    Tricks[i].Cost = kKeeperTrickRows[i].cost;
    Tricks[i].CooldownSec = kKeeperTrickRows[i].cooldownSec;
  }
}

void QWKeeperGame::PrepareRound() {
  for (QWKeeperPlayerRecord& p : Players) {
    // Only the started flag survives the renewal of a record; the boards are left as they are.
    const uint8_t started = p._bStarted;
    p = QWKeeperPlayerRecord{};
    p._bStarted = started;
  }
  StateTimer = 400;
  CountDigit = CountX = CountY = CountAlpha = 0;
  CountScale = 1.0f;
  for (QWKeeperTrick& t : Tricks) t.CooldownLeft = 0;
  _bOpponentReady = 0;
  _bNoticeShown = 0;
}

void QWKeeperGame::BeginNextRound() {
  GameState = 10;
  PrepareRound();
}

void QWKeeperGame::LoadSprites() {
  for (int32_t i = 0; i < kSpriteCount; ++i) {
    const char16_t* name =
        _is1P != 0 ? kKeeperSpriteFiles[i].onePlayer : kKeeperSpriteFiles[i].twoPlayer;
    // An empty name leaves the handle null, which the drawing helpers accept.
    if (name[0] != 0) LoadUISprite(Sprites[static_cast<size_t>(i)], name);
  }
}

void QWKeeperGame::ReleaseSprites() {
  for (auto& s : Sprites) s.reset();
}

void QWKeeperGame::StartTrickCooldown(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(Tricks.size())) return;
  QWKeeperTrick& t = Tricks[static_cast<size_t>(index)];
  // Converts seconds to frames at 40 a second: the first trick's 30 seconds become 1200.
  t.CooldownLeft = t.CooldownSec * 40;
}

void QWKeeperGame::ShowTrick(uint8_t value, bool onSideA) {
  QWKeeperPlayerRecord& p = Players[onSideA ? 0 : 1];
  p.TrickShown = static_cast<int8_t>(value);
  // The fade-in in DrawTrickEffects is reckoned from this 80, so both have to change together.
  p.TrickShownTimer = 80;
}

bool QWKeeperGame::HasSecondCell(const QWKeeperPlayerRecord& player) {
  return player.X2 != -1 && player.Y2 != -1;
}

bool QWKeeperGame::HasFirstCell(const QWKeeperPlayerRecord& player) {
  return player.X1 != -1 && player.Y1 != -1;
}

// The gate is shut by MarkRankingRequested and opens again when its count is back at 0.
bool QWKeeperGame::RankingRequestAllowed() const {
  return RequestCooldown == 0 && (GameState == 2 || GameState == 6 || GameState == 9);
}

void QWKeeperGame::PublishPicture() {
  for (int32_t b = 0; b < 2; ++b) {
    const uint8_t* board = b == 0 ? BoardA : BoardB;
    const QWKeeperFall* fall = b == 0 ? FallA : FallB;
    for (int32_t i = 0; i < kVisible; ++i) {
      // Skips the refill rows: visible cell 0 is board cell 64. The signed copy turns kEmpty (255)
      // into -1.
      const auto v = static_cast<int8_t>(board[kVisible + i]);
      Picture.boards[static_cast<size_t>(b)][static_cast<size_t>(i)] = v;
      published_[static_cast<size_t>(b)][static_cast<size_t>(i)] = v;
      Picture.marks[static_cast<size_t>(b)][static_cast<size_t>(i)] =
          static_cast<uint32_t>(fall[kVisible + i].Distance);
    }
  }
  Picture.cursor = Sprite(kCursorSprite);
  Picture.pieces = Sprite(kUiPartsSprite);
  Picture.digits = Sprite(kNumbersSprite);
  Picture.units = Sprite(kUnitsSprite);
  Picture.items = Sprite(kTrickMarksSprite);
  Picture.comboDigits = Sprite(kComboNumbersSprite);
  for (size_t i = 0; i < Tricks.size(); ++i)
    Picture.cooldowns[i] = {Tricks[i].CooldownSec, Tricks[i].CooldownLeft};
  Picture.rankingVisible = RankingWindow.visible;
  Picture.rankingFrame = static_cast<uint32_t>(RankingPage);
}

// Only cells that differ from published_ are written back, so a stale picture can't undo the
// game's own changes. If a static turns a published 5 into -1, the board gets 255; if the game
// turned 5 into 7 and the picture still says 5, the 7 stays and is published.
QWKeeperPicture& QWKeeperGame::SyncPicture() {
  for (int32_t b = 0; b < 2; ++b) {
    uint8_t* board = b == 0 ? BoardA : BoardB;
    for (int32_t i = 0; i < kVisible; ++i) {
      const int8_t shown = Picture.boards[static_cast<size_t>(b)][static_cast<size_t>(i)];
      if (shown != published_[static_cast<size_t>(b)][static_cast<size_t>(i)])
        board[kVisible + i] = static_cast<uint8_t>(shown);
    }
  }
  PublishPicture();
  return Picture;
}

QWKeeperGame* GetQWKeeperGame() {
  return KeeperGameSlot().get();
}

QWKeeperGame& CreateQWKeeperGame() {
  std::unique_ptr<QWKeeperGame>& game = KeeperGameSlot();
  // The old object goes first, so its windows have left the GUI manager's list before the new ones
  // exist. Pointers from GetQWKeeperGame are dead after this.
  game.reset();
  game = std::make_unique<QWKeeperGame>();
  return *game;
}

void DestroyQWKeeperGame() {
  KeeperGameSlot().reset();
}

}  // namespace vaelmoor
