/*
 * Connects message numbers to the code that handles them. The ports are installed first, then
 * handlers go into the field registry, the relay registry and the GUI event table, each under its
 * number. Handlers that take a bare record pointer are wrapped in a template that hands them a
 * local copy of fixed size, and the private shop's wrapper also supplies the running stage. After
 * this one call, control reaches the handlers only through those registries and ports.
 */
#include "features/field_handlers/field_handlers_wiring.h"

#include "features/faction_zone/faction_zone_event.h"
#include "features/features_install.h"
#include "features/field_handlers/character_state_notices.h"
#include "features/field_handlers/character_state_with_pages.h"
#include "features/field_handlers/field_record_copy.h"
#include "features/field_handlers/party_table.h"
#include "features/field_handlers/personal_shop_window_adapter.h"
#include "features/field_handlers/pet_relay_handlers.h"
#include "features/field_handlers/player_request_replies.h"
#include "features/field_handlers/player_requests.h"
#include "features/field_handlers/private_shop_messages.h"
#include "features/field_handlers/relay_peer_movement.h"
#include "features/field_handlers/return_to_char_select.h"
#include "features/field_handlers/shop_parcel_messages.h"
#include "features/field_handlers/skill_aura_messages.h"
#include "features/field_handlers/stage_result_hand_offs.h"
#include "features/field_handlers/trade_requests.h"
#include "field/character_state_port.h"
#include "field/field_message_registry.h"
#include "field/relay_message_registry.h"
#include "field/shop_parcel_port.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The adapter objects below are function-local statics: they are built on the first call and stay
// alive after it returns, so an entry that refers to one remains valid for as long as messages
// arrive. An automatic variable in their place would be gone at the closing brace.
void InstallFieldHandlers() {
  // The item pages, the second shop list and the peers' kites.
  Install<CharacterStateWithPages>(&SetCharacterStatePort);
  Install<ShopParcelMessages>(&SetShopParcelPort);
  Install<PersonalShopWindowAdapter>(&SetPersonalShopWindowPort);
  // The handler is a template argument, so each of these objects has its own type and carries its
  // function without a stored pointer. A new message handled this way needs both an object here
  // and a Register line below.
  static FieldMessageFunction<&OnReturnToCharSelectMessage> return_reply;
  static FieldMessageFunction<&OnPartyInviteMessage> party_invite;
  static FieldMessageFunction<&OnPartyInviteAnswerMessage> party_answer;
  static FieldMessageFunction<&OnPartyListReceived> party_list;
  static FieldMessageFunction<&OnPartyListRefreshMessage> party_refresh;
  static FieldMessageFunction<&OnPartyMemberGaugeMessage> member_gauge;
  static FieldMessageFunction<&OnDuelRequestMessage> duel_request;
  static FieldMessageFunction<&OnDuelAnswerMessage> duel_answer;
  static FieldMessageFunction<&OnFactionZoneMessage> faction_zone;
  // Bound by reference, so the entries land in the shared registry and not in a copy.
  FieldMessageRegistry& field = GetFieldMessageRegistry();
  field.Register(201, return_reply);
  field.Register(155, party_invite);
  field.Register(156, party_answer);
  field.Register(157, party_list);
  field.Register(158, party_refresh);
  field.Register(161, member_gauge);
  field.Register(164, duel_request);
  field.Register(165, duel_answer);
  field.Register(351, faction_zone);
  // Skill auras and effects (405 is the stage's; 381 and 391 the combat code's).
  RegisterFieldFunction<&OnSkillAura<367>>(367);
  // The number stands twice, once as the template argument that picks the instantiation and once
  // as the key it is registered under. Keep the two equal when adding or moving a line.
  RegisterFieldFunction<&OnSkillAura<380>>(380);
  // The handler receives no length, so the 20 in the template is what bounds its reads. Its last
  // field, the i16 at +16, ends at byte 18 and fits.
  RegisterFieldFunction<&OnLocalFieldRecord<&CharacterStateNotices::OnKiteState, 383, 20>>(383);
  RegisterFieldFunction<&OnSkillAura<399>>(399);
  RegisterFieldFunction<&OnSkillAura<400>>(400);
  RegisterFieldFunction<&OnEffect2516>(401);
  RegisterFieldFunction<&OnSkillAura<402>>(402);
  RegisterFieldFunction<&OnSkillAura<403>>(403);
  RegisterFieldFunction<&OnSkillAura<404>>(404);
  // The stage's hand-offs of ids 225 to 410, with their local copies.
  using HandOffs = StageResultHandOffs;
  // Each size must cover the last field the handler reads. The copy lives in the wrapper and is
  // freed when the handler returns, so a handler may not keep the record pointer.
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnFishingState, 225, 24>>(225);
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnFishingCatch, 306, 20>>(306);
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnResultNotice308, 308, 16>>(308);
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnItemProcessResult310, 310, 20>>(310);
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnItemNotice313, 313, 20>>(313);
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnItemProcessResult318, 318, 16>>(318);
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnResultBox355, 355, 16>>(355);
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnNpcResultText, 364, 16>>(364);
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnCashPointValue, 368, 16>>(368);
  RegisterFieldFunction<&OnLocalFieldRecord<&HandOffs::OnItemProcessResult410, 410, 16>>(410);
  // The trade's request, window and contents.
  RegisterFieldFunction<&TradeRequests::OnTradeRequest>(146);
  // The three trade handlers are registered without a record wrapper, so the cutting and padding
  // to a fixed size that the neighbouring lines rely on does not apply to them.
  RegisterFieldFunction<&TradeRequests::OnTradeOpen>(147);
  RegisterFieldFunction<&TradeRequests::OnTradeItems>(154);
  // The private shop's setup, signs, sale and goods.
  RegisterFieldFunction<&OnStageFieldRecord<&OnPrivateShopSetup, 206, 16>>(206);
  // These handlers take the stage by reference as well as the record, which is why they need the
  // stage wrapper; the local one passes the record alone.
  RegisterFieldFunction<&OnStageFieldRecord<&OnPrivateShopOpened, 208, 60>>(208);
  RegisterFieldFunction<&OnStageFieldRecord<&OnPrivateShopClosed, 209, 16>>(209);
  RegisterFieldFunction<&OnStageFieldRecord<&OnPrivateShopSale, 210, 324>>(210);
  RegisterFieldFunction<&OnStageFieldRecord<&OnPrivateShopGoods, 212, 1856>>(212);
  // The peers relay the members' gauges too, while the own character is in a party.
  static RelayMessageFunction<&OnPartyMemberGaugeMessage> relayed_gauge;
  // The same function serves 161 in both registries, so a change to how it reads the message
  // affects the server's and the peers' copies alike.
  GetRelayMessageRegistry().Register(161, relayed_gauge);
  static RelayMessageFunction<&CharacterStateNotices::OnRelayValuePair> value_pair;
  GetRelayMessageRegistry().Register(811, value_pair);
  static RelayMessageFunction<&RelayPeerMovement::OnTargetEffect> target_effect;
  GetRelayMessageRegistry().Register(703, target_effect);
  // Other clients' pets.
  static RelayMessageFunction<&PetRelayHandlers::On_UDP_PetSpeed_C> pet_speed;
  static RelayMessageFunction<&PetRelayHandlers::On_UDP_PetDefence_C> pet_defence;
  static RelayMessageFunction<&PetRelayHandlers::On_UDP_PetSpell_C> pet_spell;
  static RelayMessageFunction<&PetRelayHandlers::On_UDP_PetSkill_C> pet_skill;
  static RelayMessageFunction<&PetRelayHandlers::On_UDP_PetSay_C> pet_say;
  GetRelayMessageRegistry().Register(271, pet_speed);
  GetRelayMessageRegistry().Register(274, pet_defence);
  GetRelayMessageRegistry().Register(276, pet_spell);
  GetRelayMessageRegistry().Register(278, pet_skill);
  GetRelayMessageRegistry().Register(280, pet_say);
  // The answers to the questions those requests ask.
  static PlayerRequestReplyCase request_replies;
  // One object answers for each id in the list, so whatever state it holds is shared between the
  // questions. A further question's id belongs in kIds, not here.
  for (uint32_t id : PlayerRequestReplyCase::kIds)
    GetGuiEventTable().cases.Register(id, request_replies);
}

}  // namespace vaelmoor
