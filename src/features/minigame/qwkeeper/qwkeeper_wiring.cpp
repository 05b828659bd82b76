/*
 * Hands a KeeperGameAdapter to SetKeeperGamePort and registers a handler for each relay message
 * from 559 to 563. Each handler is a template instance bound at compile time to one QWKeeperGame
 * member, so no game pointer is stored in it. The game is looked up again for each message.
 */
#include "features/minigame/qwkeeper/qwkeeper_wiring.h"

#include "features/minigame/qwkeeper/keeper_game_adapter.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "field/relay_message_registry.h"

namespace vaelmoor {
namespace {

// Each relay message reaches the game only while it exists.
template <void (QWKeeperGame::*Receive)(const uint8_t*, size_t)>
void ToKeeperGame(const uint8_t* record, size_t size) {
  if (QWKeeperGame* game = GetQWKeeperGame()) (game->*Receive)(record, size);
}

}  // namespace

void InstallQWKeeper() {
  // The adapter and handlers are static so that the pointer and references passed on here stay
  // valid after this call returns.
  static KeeperGameAdapter keeper;
  SetKeeperGamePort(&keeper);
  static RelayMessageFunction<&ToKeeperGame<&QWKeeperGame::OnRelayUnified>> relay_unified;
  static RelayMessageFunction<&ToKeeperGame<&QWKeeperGame::OnRelayState>> relay_state;
  static RelayMessageFunction<&ToKeeperGame<&QWKeeperGame::OnRelayChoice>> relay_choice;
  static RelayMessageFunction<&ToKeeperGame<&QWKeeperGame::OnRelayChange>> relay_change;
  static RelayMessageFunction<&ToKeeperGame<&QWKeeperGame::OnRelayCancel>> relay_cancel;
  RelayMessageRegistry& relays = GetRelayMessageRegistry();
  relays.Register(559, relay_unified);
  relays.Register(560, relay_state);
  relays.Register(561, relay_choice);
  relays.Register(562, relay_change);
  relays.Register(563, relay_cancel);
}

}  // namespace vaelmoor
