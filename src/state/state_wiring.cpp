/*
 * Connects the own character state to the ports through which other folders reach it. Each adapter
 * is a function-local static, built on the first call and kept until the process exits, so the
 * addresses handed to the setters stay valid. The adapters for stage entry, trade and shop look up
 * g_pMyInfoState when they are called, so they can be installed before that state exists.
 */
#include "state/state_wiring.h"

#include "field/field_message_registry.h"
#include "state/my_info_state.h"
#include "state/state_character_names.h"
#include "state/state_field_own_state.h"
#include "state/state_gate_own_state.h"
#include "state/state_inventory.h"
#include "state/state_messenger_list.h"
#include "state/state_messenger_own_state.h"
#include "state/state_own_growth.h"
#include "state/state_own_pocket.h"
#include "state/state_own_state.h"
#include "state/state_own_state_draw.h"
#include "state/state_own_vitals.h"
#include "state/state_pet_own_state.h"
#include "state/state_player_form.h"
#include "state/state_player_own_state.h"
#include "state/state_ride_player.h"
#include "state/state_shadow_own_state.h"
#include "state/state_shop_state.h"
#include "state/state_stage_entry.h"
#include "state/state_trade.h"

namespace vaelmoor {

void InstallState() {
  // Static rather than automatic: an automatic object would be gone on return while its port still
  // pointed at it. A second call constructs nothing and passes the same addresses.
  static StateInventory inventory;
  SetInventoryPort(&inventory);
  static StateGateOwnState gate_own_state;
  SetGateOwnStatePort(&gate_own_state);
  static StateStageEntry stage_entry;
  // The stage later installs its own adapter over this one, so this call has to come first.
  SetStageEntryPort(&stage_entry);
  static StateFieldOwnState field_own_state;
  SetFieldOwnStatePort(&field_own_state);
  static StateTrade trade;
  SetTradePort(&trade);
  static StatePetOwnState pet_own_state;
  SetPetOwnStatePort(&pet_own_state);
  static StateShadowOwnState shadow_own_state;
  SetShadowOwnStatePort(&shadow_own_state);
  static StateMessengerList messenger_list;
  SetMessengerListPort(&messenger_list);
  static StatePlayerOwnState player_own_state;
  SetPlayerOwnStatePort(&player_own_state);
  static StateOwnVitals own_vitals;
  SetOwnVitalsPort(&own_vitals);
  static StateOwnStateDraw own_state_draw;
  SetOwnStateDrawPort(&own_state_draw);
  static StateOwnState own_state;
  SetOwnStatePort(&own_state);
  static StateShopState shop_state;
  SetShopStatePort(&shop_state);
  static StateOwnPocket own_pocket;
  SetOwnPocketPort(&own_pocket);
  static StateCharacterNames character_names;
  SetCharacterNamesPort(&character_names);
  static StateOwnGrowth own_growth;
  SetOwnGrowthPort(&own_growth);
  static StateMessengerOwnState messenger_own_state;
  SetMessengerOwnStatePort(&messenger_own_state);
  static StatePlayerForm player_form;
  SetPlayerFormPort(&player_form);
  static StateRidePlayer ride_player;
  SetRidePlayerPort(&ride_player);
  // The handler is a static for the same reason: the registry is given the object itself.
  static FieldMessageFunction<&OnRidePetRequest> ride_pet_request;
  GetFieldMessageRegistry().Register(315, ride_pet_request);
}

}  // namespace vaelmoor
