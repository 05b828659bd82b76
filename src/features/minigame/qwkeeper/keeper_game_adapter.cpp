/*
 * Passes the port's calls on to the one QWKeeper game and keeps no state of its own. The game is
 * looked up again on each call that needs it, so it may appear or vanish between calls. Without
 * it, commands do nothing and queries give a neutral value: false, 0, null or, for the opponent,
 * -1.
 */
#include "features/minigame/qwkeeper/keeper_game_adapter.h"

#include "features/minigame/qwkeeper/qwkeeper_game.h"

namespace vaelmoor {

bool KeeperGameAdapter::Exists() {
  return GetQWKeeperGame() != nullptr;
}

bool KeeperGameAdapter::OnePlayerRunning() {
  const QWKeeperGame* game = GetQWKeeperGame();
  // The one-player game counts as running while its window is visible; GameState is not asked.
  return game != nullptr && game->OnePlayerWindow.visible != 0;
}

int32_t KeeperGameAdapter::State() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr ? game->GameState : 0;
}

void KeeperGameAdapter::SetState(int32_t state) {
  // Only the number changes: StateTimer keeps its value, unlike in SetQWKeeperTimerAndState.
  if (QWKeeperGame* game = GetQWKeeperGame()) game->GameState = state;
}

// Waits for: what writes the game keeper's selected entry (message 549's value); the game
// keeper gives only its -1 default.
int32_t KeeperGameAdapter::SelectedEntry() {
  return -1;
}

int32_t KeeperGameAdapter::TickCount() {
  const QWKeeperGame* game = GetQWKeeperGame();
  // This is the same field that DelayCounter reads and SetDelayCounter writes, so a new delay
  // shows here as well.
  return game != nullptr ? game->RequestCooldown : 0;
}

// Side A may start once the opponent's ready notice came; side B may be ready once the
// opponent is in the room.
bool KeeperGameAdapter::CommandAAllowed() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr && game->_bNoticeShown != 0;
}

bool KeeperGameAdapter::CommandBAllowed() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr && game->_bOpponentReady != 0;
}

bool KeeperGameAdapter::SideFlag() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr && game->_isSideA != 0;
}

int32_t KeeperGameAdapter::DelayCounter() {
  const QWKeeperGame* game = GetQWKeeperGame();
  return game != nullptr ? game->RequestCooldown : 0;
}

void KeeperGameAdapter::SetDelayCounter(int32_t ticks) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->RequestCooldown = ticks;
}

void KeeperGameAdapter::BeginRound() {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->PrepareRound();
}

void KeeperGameAdapter::ShowRankingPage(int32_t page) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->ShowRanking(page);
}

void KeeperGameAdapter::SetList1(const std::u16string& text, uint32_t colour) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->SetList1(text, colour);
}

void KeeperGameAdapter::SetList2(const std::u16string& text, uint32_t colour) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->SetList2(text, colour);
}

QWKeeperPicture* KeeperGameAdapter::Picture() {
  QWKeeperGame* game = GetQWKeeperGame();
  // Each call runs SyncPicture before handing out the address, and callers must be ready for null.
  return game != nullptr ? &game->SyncPicture() : nullptr;
}

void KeeperGameAdapter::UseItemCell(QWKeeperPlayerRecord& record, int32_t cell, int32_t twoPlayer) {
  // Any non-zero twoPlayer counts as true.
  if (QWKeeperGame* game = GetQWKeeperGame()) game->UseTrick(record, cell, twoPlayer != 0);
}

void KeeperGameAdapter::SendChoose(int32_t side, int32_t column, int32_t row) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->SendRelayChoice(side, column, row);
}

void KeeperGameAdapter::SendSwap(int32_t kind, int32_t column1, int32_t row1, int32_t column2,
                                 int32_t row2, int32_t unit1, int32_t unit2) {
  if (QWKeeperGame* game = GetQWKeeperGame())
    game->SendRelayChange(kind, column1, row1, column2, row2, unit1, unit2);
}

void KeeperGameAdapter::SendRelay(int32_t code) {
  // Only the low byte of the code is kept: 260 would go out as 4.
  if (QWKeeperGame* game = GetQWKeeperGame()) game->SendRelay(static_cast<uint8_t>(code));
}

void KeeperGameAdapter::RestartCooldown(int32_t cell) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->StartTrickCooldown(cell);
}

int32_t KeeperGameAdapter::QWKeeperOpponent() {
  const QWKeeperGame* game = GetQWKeeperGame();
  // The answer without a game is -1 and not 0, so it differs from an opponent index of 0.
  return game != nullptr ? game->OpponentIndex : -1;
}

void KeeperGameAdapter::SetQWKeeperOpponent(int32_t id) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->OpponentIndex = id;
}

void KeeperGameAdapter::SetQWKeeperOwnScore(uint32_t value) {
  // The score shares TimeValue with the board results: a record's first result sets it to 118, so
  // a score written before that is replaced.
  if (QWKeeperGame* game = GetQWKeeperGame()) game->Players[0].TimeValue = value;
}

void KeeperGameAdapter::SetQWKeeperOpponentScore(uint32_t value) {
  if (QWKeeperGame* game = GetQWKeeperGame()) game->Players[1].TimeValue = value;
}

void KeeperGameAdapter::SetQWKeeperTimerAndState(int32_t timer, int32_t state) {
  if (QWKeeperGame* game = GetQWKeeperGame()) {
    // Both fields are set in one call under one lookup, so the state does not go in with the timer
    // of the state before it.
    game->StateTimer = timer;
    game->GameState = state;
  }
}

void KeeperGameAdapter::StartQWKeeperGame(bool is1P, bool isSideA, int32_t opponent) {
  // The game takes the side as a number, 1 for side A and 0 for side B, and keeps the opponent's
  // index from here.
  if (QWKeeperGame* game = GetQWKeeperGame()) game->StartGame(is1P, isSideA ? 1 : 0, opponent);
}

void KeeperGameAdapter::EndQWKeeperGame() {
  // Reset hides the three windows as well.
  if (QWKeeperGame* game = GetQWKeeperGame()) game->Reset();
}

void KeeperGameAdapter::OnQWKeeperBoardResult(const uint8_t* record, size_t size) {
  // The size goes along unchecked, because OnBoardResult itself drops a record that is too short
  // before reading any of it.
  if (QWKeeperGame* game = GetQWKeeperGame()) game->OnBoardResult(record, size);
}

}  // namespace vaelmoor
