#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "field/keeper_game_port.h"
#include "field/keeper_player_record.h"
#include "gui/gui_dialog.h"
#include "ui/dialogs/gui_sprite_table.h"

namespace vaelmoor {

class jSprite;
class ParticleManager;
class CGUIStatic;

// One ranking list as message 558 carries it.
#pragma pack(push, 1)
struct QWKeeperRankTable {
  char Names[10][20];
  int32_t Col1[10];
  int32_t Col2[10];
  int32_t Col3[10];  // shown minus 6
};
#pragma pack(pop)
static_assert(sizeof(QWKeeperRankTable) == 320);

struct QWKeeperTrick {
  char16_t Name[32] = {};
  int32_t CooldownSec = 0;
  int32_t CooldownLeft = 0;  // frames
  int32_t Cost = 0;
  char16_t Desc[64] = {};
};

// One board cell's fall: pixels the unit will fall and pixels still to fall.
struct QWKeeperFall {
  int32_t Distance = 0;
  int32_t Remaining = 0;
};

// The cells the own side has chosen; the first cell is the one the windows' statics show.
struct QWKeeperSelection {
  int32_t& X1;
  int32_t& Y1;
  int32_t X2 = -1;
  int32_t Y2 = -1;
  bool AllSet() const { return X1 != -1 && Y1 != -1 && X2 != -1 && Y2 != -1; }
  void Clear() { X1 = Y1 = X2 = Y2 = -1; }
};

// The QWKeeper block game: two players' boards of 16 x 8 cells (rows 0-7 the refill area, 8-15
// the visible board; 255 empty), their records, tricks, rankings and the game and board states.
// The field server referees; the client animates its results and keeps both clients' boards in
// step through the relay. The windows' statics share the records and the visible boards through
// `Picture`. Main thread.
class QWKeeperGame {
 public:
  static constexpr int32_t kCells = 128;
  static constexpr int32_t kVisible = 64;
  static constexpr uint8_t kEmpty = 255;
  static constexpr int32_t kSpriteCount = 23;
  // The sprite handles in their order.
  enum SpriteIndex : int32_t {
    kCursorSprite,
    kUiPartsSprite,
    kNumbersSprite,
    kUnitsSprite,
    kDyingUnitsSprite,
    kReadyOkSprite,
    kComboNumbersSprite,
    kLoserSprite,
    kNotUnitSprite,
    kTrickMarksSprite,
    kReadyStartSprite,
    kStartNumbersSprite,
    kTimeOverSprite,
    kTitleSprite,
    kUnitDeleteSprite,
    kUnitScoreSprite,
    kWallSprite,
    kWinnerSprite,
    kTrickImageSprite,
    kChallengeSprite,
    kSoulMarkSprite,
    kBack800Sprite,
    kBack1024Sprite,
  };
  jSprite* Sprite(SpriteIndex index) const { return Sprites[static_cast<size_t>(index)].get(); }

  QWKeeperGame();
  ~QWKeeperGame();
  QWKeeperGame(const QWKeeperGame&) = delete;
  QWKeeperGame& operator=(const QWKeeperGame&) = delete;

  // Lifecycle of a game.
  void Reset();
  void StartGame(bool is1P, uint8_t isSideA, int32_t opponentIndex);
  void PrepareRound();
  void BeginNextRound();
  // The six tricks' costs and cool-downs.
  void SetUpTricks();
  void LoadSprites();
  void ReleaseSprites();
  void StartTrickCooldown(int32_t index);
  void ShowTrick(uint8_t value, bool onSideA);
  static bool HasSecondCell(const QWKeeperPlayerRecord& player);
  static bool HasFirstCell(const QWKeeperPlayerRecord& player);
  bool RankingRequestAllowed() const;
  // The ranking request's gate spent: 400 frames.
  void MarkRankingRequested() { RequestCooldown = 400; }
  // Buys and fires trick `index` for the own record; refusals are list lines.
  void UseTrick(QWKeeperPlayerRecord& player, int32_t index, bool is2P);
  // The stage's per-frame step of the ranking request's gate.
  void TickRequestCooldown();
  // The shown table's empty rows become "---" with 0, 0 and 6 (shown as 0).
  void FillRankRows(int32_t page);
  // A ranking name, read within its 20 bytes (the server may fill them all) and converted.
  std::u16string RankName(int32_t page, int32_t row) const;
  // Message lists of the windows; nothing while the list is missing or hidden.
  void SetList1(const std::u16string& text, uint32_t colour);
  void SetList2(const std::u16string& text, uint32_t colour);

  // Board steps (a record's BoardState chooses one; `mine`: this client owns the record).
  void StepBoard(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, uint8_t* board,
                 QWKeeperFall* fall, bool mine);
  void StepSwap(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, uint8_t* board,
                bool mine);
  void StepWaitSwap(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, bool mine);
  void StepSwapBack(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, uint8_t* board,
                    bool mine);
  void StepWaitSwapBack(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, bool mine);
  void StepChange(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, uint8_t* board,
                  bool mine);
  void StepWaitChange(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, bool mine);
  void StepDelete(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, bool mine);
  void StepWaitDelete(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, bool mine);
  void StepFall(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, uint8_t* board,
                QWKeeperFall* fall, bool mine);
  void StepWaitFall(QWKeeperPlayerRecord& player, QWKeeperPlayerRecord& other, bool mine);
  void StepSuction(QWKeeperPlayerRecord& player, bool mine, bool isRecordA);
  void StartSuction(QWKeeperPlayerRecord& player, int32_t code);
  void DeleteMarkedA(const uint8_t* mask);
  void DeleteMarkedB(const uint8_t* mask);
  void ApplyFallA(int32_t column, const uint8_t* newCells);
  void ApplyFallB(int32_t column, const uint8_t* newCells);
  void ApplyFall1P(int32_t column, const uint8_t* newCells);

  // Relay senders: each goes to the peers and this client's own handlers, then to the relay.
  void SendRelay(uint8_t code);
  void SendRelayChoice(int32_t side, int32_t x, int32_t y);
  void SendRelayChange(int32_t code, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t unitA,
                       int32_t unitB);
  void SendRelayUnified(uint32_t code, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                        int32_t unitA, int32_t unitB);
  // Field senders.
  void SendConfirm(uint8_t code);
  void SendMove(uint8_t x1, uint8_t x2, uint8_t y1, uint8_t y2);
  void SendTrickMessage(uint32_t kind, uint8_t x1, uint8_t x2, uint8_t y1, uint8_t y2);

  // Relay receivers: the message's local copy of at least its table size.
  void OnRelayState(const uint8_t* m, size_t size);
  void OnRelayChoice(const uint8_t* m, size_t size);
  void OnRelayChange(const uint8_t* m, size_t size);
  void OnRelayCancel(const uint8_t* m, size_t size);
  void OnRelayUnified(const uint8_t* m, size_t size);
  // Field receivers.
  void OnTrickEffect(const uint8_t* m, size_t size);
  void OnGameNotice(const uint8_t* m, size_t size);
  void OnConfirm(const uint8_t* m, size_t size);
  void OnRankTables(const uint8_t* m, size_t size);
  void OnBoardResult(const uint8_t* m, size_t size);
  // After the own character's state message: the soul suction of the shown window's board.
  void OnOwnStateApplied(bool onePlayerShown, bool twoPlayerShown);

  // The three windows with their controls and the six tricks' texts; once per object, by the
  // resource loader.
  void CreateWindows();
  // The window sprites' files and their shared slots.
  static std::span<const GuiSpriteFile> WindowSpriteFiles();
  // The ranking window on table 0 (page 0, the total) or 1 (today's).
  void ShowRanking(int32_t page);
  // The tooltip of the trick under the mouse while a game window is shown.
  void HoverTricks();
  void DrawTrickTooltip(int32_t index);
  // The cool-down dial over an icon; nothing once no frames are left.
  static void DrawCooldownOverlay(float x, float y, float totalFrames, float framesLeft);

  // The per-frame step of the game states and the drawing over the stage.
  void Update();
  void Draw();
  // The 2P boards' animations (record 0 on board A's static, record 1 on board B's).
  void DrawSwap(const QWKeeperPlayerRecord& player, const uint8_t* board, bool isRecordA);
  void DrawSwapBack(const QWKeeperPlayerRecord& player, const uint8_t* board, bool isRecordA);
  void DrawChange(const QWKeeperPlayerRecord& player, const uint8_t* board, bool isRecordA);
  void DrawDelete(const QWKeeperPlayerRecord& player, const uint8_t* deleted, bool isRecordA);
  void DrawFall(const QWKeeperPlayerRecord& player, const uint8_t* board, const QWKeeperFall* fall,
                bool isRecordA);
  void DrawDisrupt(bool isRecordA);
  void DrawTrickEffects();

  // Takes the statics' edits of the shared picture (the 1P click empties cells), then hands them
  // the game as it is now.
  QWKeeperPicture& SyncPicture();

  // The picture holds the records, state, side, 1P choice and removals that the statics share.
  QWKeeperPicture Picture;
  QWKeeperSelection Selection{Picture.selectedColumn, Picture.selectedRow};
  std::array<QWKeeperRankTable, 2> RankTables{};
  std::array<QWKeeperTrick, 6> Tricks{};
  std::array<QWKeeperPlayerRecord, 2>& Players = Picture.players;
  int32_t OpponentIndex = -1;
  int32_t RequestCooldown = 0;
  int32_t StartAck = -1;
  uint8_t _bOpponentReady = 0;
  uint8_t _bNoticeShown = 0;
  uint8_t _is1P = 0;
  uint8_t& _isSideA = Picture.PlayerSide;
  int32_t& GameState = Picture.state;
  int32_t StateTimer = 0;
  int32_t CountDigit = 0;
  int32_t CountX = 0;
  int32_t CountY = 0;
  int32_t CountAlpha = 0;
  float CountScale = 1.0f;
  std::unique_ptr<ParticleManager> Fireworks;
  uint8_t BoardA[kCells] = {};
  QWKeeperFall FallA[kCells] = {};
  uint8_t DeletedA[kVisible] = {};
  uint8_t BoardB[kCells] = {};
  QWKeeperFall FallB[kCells] = {};
  uint8_t DeletedB[kVisible] = {};
  uint8_t SavedA[kVisible] = {};
  uint8_t SavedB[kVisible] = {};
  std::array<std::unique_ptr<jSprite>, kSpriteCount> Sprites;
  uint8_t& _bRemovePending = Picture.removalByte;
  int32_t& RemoveCount = Picture.removalCount;
  CGUIDialog RankingWindow;
  CGUIDialog OnePlayerWindow;
  CGUIDialog TwoPlayerWindow;
  // The ranking window's page value: 1 while it shows table 0, 0 while it shows table 1.
  int32_t RankingPage = 1;
  // A board whose last result deleted cells: its next result without deletions settles it.
  std::array<uint8_t, 2> DeletionPending{};

 private:
  void ClearBoards();
  void FreshPlayers();
  void ApplyFall(uint8_t* board, QWKeeperFall* fall, int32_t column, const uint8_t* newCells,
                 int32_t cell);
  void OnBoardResult1P(const uint8_t* m);
  void OnBoardResult2P(const uint8_t* m);
  bool Accepted(int32_t sender) const;
  QWKeeperPlayerRecord& OwnRecord() { return Players[_isSideA != 0 ? 0 : 1]; }
  QWKeeperPlayerRecord& OpponentRecord() { return Players[_isSideA != 0 ? 1 : 0]; }
  bool Owns(int32_t record) const { return (record == 0) == (_isSideA != 0); }
  void StateEffect(int32_t record, int32_t k);
  void ChangeShown(int32_t record, const int8_t* cells, const uint8_t* units, bool unified);
  void ChangeStart(int32_t record, const int8_t* cells, const uint8_t* units, int32_t state);
  void ChangeDone(int32_t record, const int8_t* cells, const uint8_t* units);
  void Cancel(int32_t side, const int8_t* cells);
  void GuardBlocked(int32_t record);
  void PublishPicture();
  void HideWindows();
  // The update's parts.
  void UpdateCountdown(bool twoPlayer);
  void UpdateOnePlayerPlay();
  void UpdateTwoPlayerPlay();
  void UpdateResult();
  void OpenOnePlayerWindow();
  void OpenTwoPlayerWindow();
  // The soul share of the worn item (equipment position 5) at the suction's end.
  void SoulText(bool twoPlayer);
  // The soul items of pocket 4 (8950601, 8950608, unlocked) each burst at the window's control.
  void SoulBursts(const CGUIDialog& window, uint32_t control);
  // The suction's souls, floating items of the world's item pool: four (kind 9900004) from the
  // corners of the board control to its centre, false without that control; then one (9900007)
  // from the board's centre to the counter control.
  bool LaunchCornerSouls(const CGUIDialog& window, uint32_t board);
  void LaunchFlyingSoul(const CGUIDialog& window, uint32_t board, uint32_t counter);
  CGUIStatic* BoardStatic(bool isRecordA) const;

  // Frames the own record spent in a waiting board state: 1P states 1 and 2, 2P states 1, 3, 5,
  // 8 and 10.
  int32_t watch1P_[2] = {};
  int32_t watch2P_[5] = {};

  std::array<std::array<int8_t, kVisible>, 2> published_{};
};

// The one game object; null until the resources create it.
QWKeeperGame* GetQWKeeperGame();
// Destroys any game first, then makes a fresh one.
QWKeeperGame& CreateQWKeeperGame();
// The preload's step: a new game object with its three windows.
void CreateQWKeeperWindows();
void DestroyQWKeeperGame();
// The game's field messages 555, 558, 564 and 565 (their local copies); nothing without a game.
void OnQWKeeperFieldMessage(uint32_t id, const uint8_t* record, size_t size);

}  // namespace vaelmoor
