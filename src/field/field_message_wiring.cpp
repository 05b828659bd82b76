#include "field/field_message_wiring.h"

#include "field/aura_messages.h"
#include "field/field_message_registry.h"
#include "field/notice_messages.h"
#include "field/party_messages.h"
#include "field/shout_messages.h"

namespace vaelmoor {

namespace {

// One handler function of this folder, made once and registered for its id.
template <void (*Handle)(const uint8_t*, size_t)>
void Add(uint32_t id) {
  static FieldMessageFunction<Handle> handler;
  GetFieldMessageRegistry().Register(id, handler);
}

}  // namespace

void InstallFieldMessages() {
  // Announcements, server notices and chat.
  Add<&OnAnnouncement>(17);
  Add<&OnServerNotice>(18);
  Add<&OnChatSave>(23);
  Add<&OnSystemMessage>(132);
  // Party, player match and private shop.
  Add<&OnPartyInvite>(155);
  Add<&OnPartyInviteResult>(156);
  Add<&OnPartyList>(157);
  Add<&OnPartyMemberInfo>(158);
  Add<&OnPartyDissolved>(160);
  Add<&OnPeerPartyHpSp>(161);
  Add<&OnPartyLeft>(162);
  Add<&OnPlayerMatchRequest>(164);
  Add<&OnPlayerMatchCancel>(165);
  Add<&OnPlayerMatchStart>(166);
  Add<&OnPlayerMatchEnd>(167);
  Add<&OnPrivateShopOpen>(206);
  Add<&OnPrivateShopState>(208);
  Add<&OnPrivateShopClosed>(209);
  Add<&OnPrivateShopItems>(210);
  Add<&OnPrivateShopContents>(212);
  Add<&OnPrivateShopNotice>(214);
  // Skill auras and effects (405 is the stage's).
  Add<&OnSkillAura<367>>(367);
  Add<&OnSkillAura<380>>(380);
  Add<&OnSkillEffect381>(381);
  Add<&OnAnchoredEffect>(383);
  Add<&OnFieldValues>(391);
  Add<&OnSkillAura<399>>(399);
  Add<&OnSkillAura<400>>(400);
  Add<&OnEffect2516>(401);
  Add<&OnSkillAura<402>>(402);
  Add<&OnSkillAura<403>>(403);
  Add<&OnSkillAura<404>>(404);
  // Shouts.
  Add<&OnMobKingNotice>(251);
}

}  // namespace vaelmoor
