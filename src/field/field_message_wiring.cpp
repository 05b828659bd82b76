#include "field/field_message_wiring.h"

#include "field/aura_messages.h"
#include "field/field_message_registry.h"
#include "field/notice_messages.h"
#include "field/party_messages.h"
#include "field/server_text_messages.h"
#include "field/shop_parcel_messages.h"
#include "field/shout_messages.h"
#include "field/stage_hand_offs.h"

namespace vaelmoor {

namespace {

// One handler function of this folder, made once and registered for its id.
template <void (*Handle)(const uint8_t*, size_t)>
void Add(uint32_t id) {
  RegisterFieldFunction<Handle>(id);
}

}  // namespace

void InstallFieldMessages() {
  // Announcements, server notices and chat.
  Add<&OnAnnouncement>(17);
  Add<&OnServerNotice>(18);
  Add<&OnChatSave>(23);
  Add<&OnSystemMessage>(132);
  // The party's end and the private shop (the invitations, lists, gauges and match requests are
  // the features' own; the duel's start and end the combat code's).
  Add<&OnPartyDissolved>(160);
  Add<&OnPartyLeft>(162);
  Add<&OnPrivateShopOpen>(206);
  Add<&OnPrivateShopState>(208);
  Add<&OnPrivateShopClosed>(209);
  Add<&OnPrivateShopItems>(210);
  Add<&OnPrivateShopContents>(212);
  Add<&OnPrivateShopNotice>(214);
  // Skill auras and effects (405 is the stage's; 381 and 391 the combat code's).
  Add<&OnSkillAura<367>>(367);
  Add<&OnSkillAura<380>>(380);
  Add<&OnAnchoredEffect>(383);
  Add<&OnSkillAura<399>>(399);
  Add<&OnSkillAura<400>>(400);
  Add<&OnEffect2516>(401);
  Add<&OnSkillAura<402>>(402);
  Add<&OnSkillAura<403>>(403);
  Add<&OnSkillAura<404>>(404);
  // Shouts.
  Add<&OnMobKingNotice>(251);
  // The other stage hand-offs of ids 201 to 410.
  Add<&OnFishingState>(225);
  Add<&OnFishingCatch>(306);
  Add<&OnResultNotice308>(308);
  Add<&OnItemProcessResult310>(310);
  Add<&OnItemNotice313>(313);
  Add<&OnItemProcessResult318>(318);
  Add<&OnResultBox355>(355);
  Add<&OnNpcResultText>(364);
  Add<&OnCashPointValue>(368);
  Add<&OnItemProcessResult410>(410);
  // Consignment shop, cash shop entries and parcels.
  Add<&OnParcelNotice>(416);
  Add<&OnConsignmentShop<426>>(426);
  Add<&OnConsignmentShop<428>>(428);
  Add<&OnConsignmentShop<429>>(429);
  Add<&OnConsignmentShop<430>>(430);
  Add<&OnConsignmentShop<432>>(432);
  Add<&OnConsignmentShop<434>>(434);
  Add<&OnCashShopEntryList>(460);
  Add<&OnCashShopAvatar>(544);
  Add<&OnFriendMemoRelay>(602);
  Add<&OnNameCheckReply>(632);
  Add<&OnParcelList>(720);
  // Server texts, result codes and the diagnostics window.
  Add<&OnEventTexts>(923);
  Add<&OnFieldMsg939>(939);
  Add<&OnGmDiagnostics>(974);
  Add<&OnFieldMsg984>(984);
  Add<&OnServerText>(2000);
  Add<&OnFieldMsg2020>(2020);
  Add<&OnFieldMsg2030>(2030);
  Add<&OnFieldMsg2040>(2040);
  Add<&OnServerCode>(2100);
}

}  // namespace vaelmoor
