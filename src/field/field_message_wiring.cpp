#include "field/field_message_wiring.h"

#include "field/cash_shop_messages.h"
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
  // Cash shop replies and the catalogue.
  Add<&OnCashShopSessionData>(230);
  Add<&OnCashShopPurchaseResult>(232);
  Add<&OnCashShopGiftResult>(234);
  Add<&OnCashShopResult240>(240);
  Add<&OnCashShopBalanceA>(242);
  Add<&OnCashShopBalanceB>(243);
  Add<&OnCashShopResult245>(245);
  Add<&OnCashShopResult253>(253);
  Add<&OnCashShopResult255>(255);
  Add<&OnButtonAcknowledge>(303);
  Add<&OnCashShopCatalogue<284>>(284);
  Add<&OnCashShopCatalogue<285>>(285);
  Add<&OnCashShopCatalogue<286>>(286);
  Add<&OnCashShopCatalogue<287>>(287);
  Add<&OnCashShopCatalogue<288>>(288);
  Add<&OnCashShopCatalogue<289>>(289);
  Add<&OnCashShopCatalogue<291>>(291);
  Add<&OnCashShopCatalogue<292>>(292);
  Add<&OnCashShopCatalogue<293>>(293);
  Add<&OnCashShopCatalogue<294>>(294);
  Add<&OnCashShopCatalogue<295>>(295);
  Add<&OnCashShopCatalogue<296>>(296);
  Add<&OnCashShopCatalogue<297>>(297);
  Add<&OnCashShopCatalogue<298>>(298);
  Add<&OnCashShopCatalogue<299>>(299);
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
