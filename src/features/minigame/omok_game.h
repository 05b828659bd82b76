#pragma once

#include <cstdint>
#include <memory>

#include "features/minigame/omok_board.h"
#include "field/omok_game_port.h"
#include "resources/sprite.h"

namespace vaelmoor {

class ParticleManager;

// The one five-in-a-row game between the local player and the opponent (the stage's
// OmokOpponentId): count-down, turns with their clock and time-outs, the result with fireworks or
// darkening, the overlay sprites and the board. The record the board's controls read (turn
// frames, open byte, mode, winner points, last move, their sprites) is `record`. Main thread.
class OmokGame {
 public:
  // The modes.
  static constexpr int32_t kClosed = -1;
  static constexpr int32_t kCountDown = 1;
  static constexpr int32_t kPlaying = 2;
  static constexpr int32_t kResult = 3;

  OmokGame();
  ~OmokGame();
  OmokGame(const OmokGame&) = delete;
  OmokGame& operator=(const OmokGame&) = delete;

  bool Start(int32_t withBoard);
  bool LoadSprites();
  bool LoadSprite(std::unique_ptr<jSprite>& slot, const char16_t* name);
  void Clear();
  void ResetOmokGame();
  void ResetTimer();
  void SetTimerMode(uint32_t mode);
  bool IsMyTurn() const;
  void Update();
  void DrawOverlay();
  void DrawBackground();

  // The board's operations; without a board each gives its stated answer.
  void ClearBoard();
  void SetSide2Rules(uint8_t mayDoubleThree, uint8_t overlineWins);
  void SetSide1Rules(uint8_t mayDoubleThree, uint8_t overlineWins);
  int32_t PlaceStone(uint32_t x, uint32_t y);
  uint32_t GetCell(uint32_t x, uint32_t y) const;
  uint32_t GetSideToMove() const;
  uint32_t GetWinner() const;
  bool IsBoardFull() const;
  void PassTurn();

  // Closes the game: the local player's seat, the board-game window hidden, ResetOmokGame.
  void CloseGame();
  // Whether the local player won the finished game.
  bool LocalPlayerWon() const;

  OmokWindowState record;
  uint32_t phaseTicks = 0;
  uint32_t startTicks = 0;
  uint8_t timeouts = 0;
  int32_t fadeAlpha = 0;
  uint8_t leaveAfterGame = 0;
  // The board-game handler's pending inviter, -1 none.
  int32_t inviterId = -1;
  const OmokBoard* Board() const { return board_.get(); }
  ParticleManager* Particles() const { return particles_.get(); }

 private:
  void UpdateCountDown();
  void UpdatePlaying();
  void UpdateResult();
  void EmitFirework();
  // Sends command 444 or 445 to the addressee; the opponent index becomes -1 after.
  static void SendEnd(uint32_t command, int32_t addressee);
  void SyncRecordSprites();

  std::unique_ptr<jSprite> number1_;      // "f_number1.spr"
  std::unique_ptr<jSprite> number_;       // "omok_number.spr"
  std::unique_ptr<jSprite> appendix_;     // "appendix_state.spr"
  std::unique_ptr<jSprite> start_;        // "minigame_start.spr"
  std::unique_ptr<jSprite> state_;        // "f_state.spr"
  std::unique_ptr<jSprite> winnerPoint_;  // "winner_point.spr"
  std::unique_ptr<jSprite> order_;        // "omok_order.spr"
  std::unique_ptr<ParticleManager> particles_;
  std::unique_ptr<jSprite> back800_;      // "Back800_600.spr"
  std::unique_ptr<jSprite> back1024_;     // "Back1024_768.spr"
  std::unique_ptr<jSprite> stoneKeburi_;  // "omok_stone_keburi.spr"
  std::unique_ptr<jSprite> stoneNeko_;    // "omok_stone_neko.spr"
  std::unique_ptr<jSprite> keburi_;       // "omok_keburi.spr"
  std::unique_ptr<jSprite> neko_;         // "omok_neko.spr"
  std::unique_ptr<OmokBoard> board_;
};

// The run's one game.
OmokGame& GetOmokGame();

}  // namespace vaelmoor
