/*
 * Connects pet message numbers to their handler functions in the relay registry.
 */
#include "skills/pet_relay_wiring.h"

#include "field/relay_message_registry.h"
#include "skills/combat/pet_relay.h"

namespace vaelmoor {
namespace {

// Kept at namespace scope so that the handler objects outlive InstallPetRelays, which passes them
// to the registry.
RelayMessageFunction<&OnRelayPetMove> g_pet_move;
RelayMessageFunction<&OnRelayPetMoveto> g_pet_moveto;
RelayMessageFunction<&OnRelayPetMoveBird> g_pet_move_bird;
RelayMessageFunction<&OnRelayPetMoveBirdTo> g_pet_move_bird_to;
RelayMessageFunction<&OnRelayPetJump> g_pet_jump;
RelayMessageFunction<&OnRelayPetAttack> g_pet_attack;
RelayMessageFunction<&OnRelayPetDamage> g_pet_damage;
RelayMessageFunction<&OnRelayPetDead> g_pet_dead;
RelayMessageFunction<&OnRelayPetWarp> g_pet_warp;

}  // namespace

void InstallPetRelays() {
  RelayMessageRegistry& relays = GetRelayMessageRegistry();
  relays.Register(267, g_pet_move);
  relays.Register(268, g_pet_moveto);
  relays.Register(269, g_pet_move_bird);
  relays.Register(270, g_pet_move_bird_to);
  // The numbers have gaps: 271, 274, 276 and 278 are not registered here, so a new entry needs its
  // own number and not the next one in the row.
  relays.Register(272, g_pet_jump);
  relays.Register(273, g_pet_attack);
  relays.Register(275, g_pet_damage);
  relays.Register(277, g_pet_dead);
  relays.Register(279, g_pet_warp);
}

}  // namespace vaelmoor
