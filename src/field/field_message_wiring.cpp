#include "field/field_message_wiring.h"

#include "field/field_message_registry.h"
#include "field/notice_messages.h"
#include "field/party_messages.h"
#include "field/server_text_messages.h"
#include "field/shop_parcel_messages.h"
#include "field/shout_messages.h"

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
  // The party's end and the private shop's notice (the invitations, lists, gauges, match
  // requests and the private shop's other messages are the features' own; the duel's start and
  // end the combat code's).
  Add<&OnPartyDissolved>(160);
  Add<&OnPartyLeft>(162);
  Add<&OnPrivateShopNotice>(214);
  // Shouts.
  Add<&OnMobKingNotice>(251);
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
